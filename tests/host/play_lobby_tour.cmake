# Runs dravo --lobby-tour with the local test peer: in the lobby the wheel of fortune (the free
# spin, a gem spin with the big award, level 2 too dear: the pay dialog with two buttons, its
# shop, closed; the wheel closed), the rankings (the cups, the rich and skill lists, the rich
# list again without asking, a listed player's card with no button, the help, closed) and the
# friend list (a friend's card, removed: the card goes and the list is asked again); then the
# carousel, a hand and the quit. The steps and the lobby requests each come in this order.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_lobby_tour.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --lobby-tour --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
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
  "auto +event=\"card closed\"" "auto +event=\"close friends\""
  "auto +event=\"visit end\" visit=\"lobby\" complete=\"yes\"" "auto +event=\"room\""
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\"" "auto +event=\"quit\""
  "host +event=\"stop\" reason=\"exit\"")
set(lobby "send +conn=\"lobby\" type=")
in_order(request
  "${lobby}\"LotteryInitReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryLeaveReq\""
  "${lobby}\"getCupInfoReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getUserInfoReq\""
  "${lobby}\"getFriendListReq\"" "${lobby}\"getUserInfoReq\"" "${lobby}\"removeFriendReq\""
  "${lobby}\"getFriendListReq\"")
# Two spins, one leave, one removal, and each top list asked only while it was empty.
foreach(count "LotteryRunReq;2" "getTopListReq;2" "LotteryLeaveReq;1" "removeFriendReq;1")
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
