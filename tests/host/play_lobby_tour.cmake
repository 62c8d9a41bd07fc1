# Runs dravo --lobby-tour with the local test peer: in the lobby the wheel of fortune (the free
# spin, a gem spin with the big award, level 2 too dear: the pay dialog with two buttons, its
# shop, closed; the wheel closed), the rankings (the cups, the rich and skill lists, the rich
# list again without asking, a listed player's card with no button, the help, closed) and the
# friend list (a friend's card, removed: the card goes and the list is asked again; the gold
# gifts, a friend's gold accepted), the invitation the server pushes after it (refused), the
# avatar picker (head 3, OK: face id 4); then the carousel, a hand, the return's rating pop-up
# (type 0, No), and the quit: the server's texts ask for a rating (type 1), whose No quits. The
# steps and the lobby requests each come in this order; the new pop-ups are pictured.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_lobby_tour.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --lobby-tour --hands 1 --data ${WORK}/data --snapshots ${WORK}/pics
                RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 200)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()

# Each line after the one before it.
function(in_order what)
  set(at 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${out}" ${at} -1 rest)
    string(REGEX MATCH "${line}" found "${rest}")
    if(NOT found)
      message(FATAL_ERROR "the log lacks ${line} after the ${what} before it:\n${out}")
    endif()
    string(FIND "${rest}" "${found}" offset)
    string(LENGTH "${found}" length)
    math(EXPR at "${at} + ${offset} + ${length}")
  endforeach()
endfunction()

in_order(step
  "auto +event=\"open wheel\" level=3" "auto +event=\"free spin\" level=3 gems=10"
  "auto +event=\"wheel stopped\" sector=5 gold=3000 big=\"no\"" "auto +event=\"gem spin\" level=0 gems=10"
  "auto +event=\"wheel stopped\" sector=11 gold=20000 big=\"yes\"" "auto +event=\"big win\""
  "auto +event=\"big win gone\"" "auto +event=\"wheel level\" level=2"
  "auto +event=\"spin too dear\" gems=9 buttons=2" "auto +event=\"pay\"" "auto +event=\"close shop\""
  "auto +event=\"close wheel\"" "auto +event=\"rankings\"" "auto +event=\"rank page\" page=0 rows=1"
  "auto +event=\"rank page\" page=1 rows=1" "auto +event=\"rank page\" page=2 rows=1"
  "auto +event=\"rank page\" page=1 rows=1" "auto +event=\"rank card\" user=501"
  "auto +event=\"card shows\" user=501 name=\"Lobby Ann\" button=\"none\"" "auto +event=\"close card\""
  "auto +event=\"skill help\"" "auto +event=\"close help\"" "auto +event=\"close rankings\""
  "auto +event=\"friends\" friends=1" "auto +event=\"friend card\" user=601" "auto +event=\"remove friend\" user=601"
  "auto +event=\"card closed\"" "auto +event=\"gifts\" friends=2" "auto +event=\"accept gift\" friend=603 gold=12345678901 gain=[1-9][0-9]*"
  "auto +event=\"close gifts\""
  "auto +event=\"close friends\"" "auto +event=\"banner\" friend=601 game=101" "auto +event=\"refuse banner\""
  "auto +event=\"profile\"" "auto +event=\"editor\"" "auto +event=\"picker\"" "auto +event=\"pick head\" face=4"
  "auto +event=\"picker ok\" face=4 head=4" "auto +event=\"close editor\"" "auto +event=\"close profile\""
  "auto +event=\"visit end\" visit=\"lobby\" complete=\"yes\"" "auto +event=\"room\""
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\""
  "auto +event=\"rating\" type=0 button=\"no\"" "auto +event=\"visit end\" visit=\"rating\" complete=\"yes\""
  "auto +event=\"quit\" popUp=1" "auto +event=\"rating\" type=1 button=\"no\"" "host +event=\"stop\" reason=\"exit\"")
# The new pop-ups each recorded and pictured: the gifts, the banner, the picker, both ratings, the quit.
set(pic "snapshot +event=\"lobby\" file=")
in_order(picture
  "lobby +event=\"dialog\" name=\"GiftGivingLayer\" tag=109" "${pic}" "lobby +event=\"dialog\" name=\"InviteMeTip\" tag=900"
  "${pic}" "lobby +event=\"dialog\" name=\"SelectAvatarLayer\" tag=120" "${pic}"
  "lobby +event=\"dialog\" name=\"RateMeLayer\" tag=1056" "${pic}" "lobby +event=\"dialog\" name=\"QuitLayer\" tag=1055"
  "${pic}" "lobby +event=\"dialog\" name=\"RateMeLayer\" tag=1056" "${pic}")
set(lobby "send +conn=\"lobby\" type=")
in_order(request
  "${lobby}\"LotteryInitReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryLeaveReq\""
  "${lobby}\"getCupInfoReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getUserInfoReq\""
  "${lobby}\"getFriendListReq\"" "${lobby}\"getUserInfoReq\"" "${lobby}\"removeFriendReq\""
  "${lobby}\"getFriendListReq\"" "${lobby}\"getGiftingListReq\"" "${lobby}\"sendOrAcceptReq\""
  "${lobby}\"getGiftingListReq\"" "${lobby}\"returnToTheLobbyReq\"" "${lobby}\"getQuitMsgReq\"")
# Two spins, one leave, one removal, and each top list asked only while it was empty.
foreach(count "LotteryRunReq;2" "getTopListReq;2" "LotteryLeaveReq;1" "removeFriendReq;1" "sendOrAcceptReq;1"
              "getQuitMsgReq;1")
  list(GET count 0 type)
  list(GET count 1 want)
  string(REGEX MATCHALL "${lobby}\"${type}\"" sent "${out}")
  list(LENGTH sent n)
  if(NOT n EQUAL want)
    message(FATAL_ERROR "${want} ${type} expected, ${n} sent:\n${out}")
  endif()
endforeach()
if(out MATCHES "complete=\"no\"" OR out MATCHES "lobby step not done")
  message(FATAL_ERROR "a visit fell short:\n${out}")
endif()
