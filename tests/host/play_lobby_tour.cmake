# Runs dravo --lobby-tour with the local test peer: in the lobby the daily reward offered on
# entry (a three-day streak: three ticks; claimed), the wheel of fortune (the free
# spin, a gem spin with the big award, level 2 too dear: the pay dialog with two buttons, its
# shop, closed; the wheel closed), the rankings (the cups, the rich and skill lists, the rich
# list again without asking, a listed player's card with no button, the help, closed) and the
# friend list (a friend's card, removed: the card goes and the list is asked again; the gold
# gifts, a friend's gold accepted), the invitation the server pushes after it (refused), the
# avatar picker (head 3, OK: face id 4), the rewards (the task page, its ready task claimed, the
# VIP page, the VIP award refused: its one-button dialog opens the shop's gem page, closed; the
# high-VIP page; closed); then the carousel, a hand, the return's rating pop-up (type 0, No), and
# the quit: the server's texts ask for a rating (type 1), whose No quits. The steps and the lobby
# requests each come in this order; the dialogs, the spins, the wins and the pages are pictured.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_lobby_tour.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --lobby-tour --hands 1 --data ${WORK}/data --snapshots ${WORK}/pics
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 200)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()


expect_in_order("${out}"
  "lobby +event=\"dialog\" name=\"EverydayReward\"" "auto +event=\"daily reward\" streak=3 ticks=3" "auto +event=\"daily claimed\" gold=12345678901"
  "auto +event=\"open wheel\" level=3" "auto +event=\"free spin\" level=3 gems=10"
  "auto +event=\"wheel stopped\" sector=5 gold=3000 big=\"no\"" "auto +event=\"small win\" amount=\"3000\""
  "auto +event=\"gem spin\" level=0 gems=10"
  "auto +event=\"wheel stopped\" sector=11 gold=20000 big=\"yes\"" "auto +event=\"big win\""
  "auto +event=\"big win gone\"" "auto +event=\"wheel level\" level=2"
  "auto +event=\"spin too dear\" gems=9 buttons=2" "auto +event=\"pay\"" "auto +event=\"close shop\""
  "auto +event=\"close wheel\"" "auto +event=\"rankings\"" "auto +event=\"rank page\" page=0 rows=2"
  "auto +event=\"rank page\" page=1 rows=1" "auto +event=\"rank page\" page=2 rows=1"
  "auto +event=\"rank page\" page=1 rows=1" "auto +event=\"rank card\" user=501"
  "auto +event=\"card shows\" user=501 name=\"Lobby Ann\" button=\"none\"" "auto +event=\"close card\""
  "auto +event=\"skill help\"" "auto +event=\"close help\"" "auto +event=\"close rankings\""
  "auto +event=\"friends\" friends=1" "auto +event=\"friend card\" user=601" "auto +event=\"remove friend\" user=601"
  "auto +event=\"card closed\"" "auto +event=\"gifts\" friends=2"
  "auto +event=\"accept gift\" friend=603 gold=12345678901 gain=[1-9][0-9]*" "auto +event=\"close gifts\""
  "auto +event=\"close friends\"" "auto +event=\"banner\" friend=601 game=101" "auto +event=\"refuse banner\""
  "auto +event=\"profile\"" "auto +event=\"editor\"" "auto +event=\"picker\"" "auto +event=\"pick head\" face=4"
  "auto +event=\"picker ok\" face=4 head=4" "auto +event=\"close editor\"" "auto +event=\"close profile\""
  "auto +event=\"rewards\""
  "auto +event=\"reward page\" page=0 rows=3" "auto +event=\"task claim\" gold=12345678901 gems=321"
  "auto +event=\"reward page\" page=1 rows=[1-9]" "dialog +\"Recharge to become a VIP\""
  "auto +event=\"vip claim failed\" buttons=1" "auto +event=\"vip shop\" page=0" "auto +event=\"close shop\""
  "auto +event=\"reward page\" page=2 rows=[1-9]" "auto +event=\"close rewards\""
  "auto +event=\"visit end\" visit=\"lobby\" complete=\"yes\"" "auto +event=\"room\""
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\""
  "auto +event=\"rating\" type=0 button=\"no\"" "auto +event=\"visit end\" visit=\"rating\" complete=\"yes\""
  "auto +event=\"quit\" popUp=1" "auto +event=\"rating\" type=1 button=\"no\"" "host +event=\"stop\" reason=\"exit\"")
# The new pop-ups each recorded and pictured: the gifts, the banner, the picker, both ratings, the quit.
set(pic "snapshot +event=\"lobby\" file=")
expect_in_order("${out}"
  "lobby +event=\"dialog\" name=\"GiftGivingLayer\" tag=109" "${pic}" "lobby +event=\"dialog\" name=\"InviteMeTip\" tag=900"
  "${pic}" "lobby +event=\"dialog\" name=\"SelectAvatarLayer\" tag=120" "${pic}"
  "lobby +event=\"dialog\" name=\"RateMeLayer\" tag=1056" "${pic}" "lobby +event=\"dialog\" name=\"QuitLayer\" tag=1055"
  "${pic}" "lobby +event=\"dialog\" name=\"RateMeLayer\" tag=1056" "${pic}")
set(lobby "send +conn=\"lobby\" type=")
expect_in_order("${out}"
  "${lobby}\"getOnlineRewardReq\"" "${lobby}\"LotteryInitReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryRunReq\"" "${lobby}\"LotteryLeaveReq\""
  "${lobby}\"getCupInfoReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getTopListReq\"" "${lobby}\"getUserInfoReq\""
  "${lobby}\"getFriendListReq\"" "${lobby}\"getUserInfoReq\"" "${lobby}\"removeFriendReq\""
  "${lobby}\"getFriendListReq\"" "${lobby}\"getGiftingListReq\"" "${lobby}\"sendOrAcceptReq\""
  "${lobby}\"getGiftingListReq\"" "${lobby}\"getTaskInfoReq\"" "${lobby}\"receiveTaskAwardReq\""
  "${lobby}\"getTaskInfoReq\"" "${lobby}\"getVIPAwardInfoReq\"" "${lobby}\"getVIPAwardReq\""
  "${lobby}\"getHVIPAwardInfoReq\"" "${lobby}\"returnToTheLobbyReq\"" "${lobby}\"getQuitMsgReq\"")
# A step that waits for a reply comes after it.
set(recv "recv +conn=\"lobby\" type=")
expect_in_order("${out}"
  "${recv}\"LotteryRunRsp\"" "auto +event=\"wheel stopped\" sector=5" "${recv}\"LotteryRunRsp\""
  "auto +event=\"wheel stopped\" sector=11" "${recv}\"getCupInfoRsp\"" "auto +event=\"rank page\" page=0"
  "${recv}\"getTopListRsp\"" "auto +event=\"rank page\" page=1" "${recv}\"getTopListRsp\""
  "auto +event=\"rank page\" page=2" "${recv}\"getUserInfoRsp\"" "auto +event=\"card shows\""
  "${recv}\"removeFriendRsp\"" "auto +event=\"card closed\"" "${recv}\"sendOrAcceptRsp\""
  "${recv}\"invitePush\"" "auto +event=\"banner\"")
# Two spins, one leave, one removal, one daily and one task claim, one gift, one quit, and each top
# list and the VIP list asked only while it was empty (the task list again after its claim).
foreach(count "LotteryRunReq;2" "getTopListReq;2" "LotteryLeaveReq;1" "removeFriendReq;1" "getOnlineRewardReq;1"
        "receiveTaskAwardReq;1" "getTaskInfoReq;2" "getVIPAwardInfoReq;1" "getVIPAwardReq;1" "sendOrAcceptReq;1"
        "getQuitMsgReq;1")
  list(GET count 0 type)
  list(GET count 1 want)
  string(REGEX MATCHALL "${lobby}\"${type}\"" sent "${out}")
  list(LENGTH sent n)
  if(NOT n EQUAL want)
    message(FATAL_ERROR "${want} ${type} expected, ${n} sent:\n${out}")
  endif()
endforeach()
# Pictures: the wheel mid-spin twice and its two wins, the four rankings pages, the three reward
# pages, and the dialogs and
# pop-ups on them (wheel, its shop and big win, rankings, card, help, friends, card).
foreach(count "wheel;4" "rankings;4" "reward;3" "lobby;8")
  list(GET count 0 event)
  list(GET count 1 least)
  file(GLOB pics ${WORK}/pics/*-${event}.png ${WORK}/pics/*-${event}-[0-9].png)
  list(LENGTH pics n)
  if(n LESS least)
    message(FATAL_ERROR "at least ${least} ${event} pictures expected, ${n} taken:\n${out}")
  endif()
endforeach()
foreach(popup "BigWheelLayer\" tag=1032" "ShopLayer\" tag=1530" "SlotBigWin\" tag=1545" "RankLayer\" tag=1020"
              "FriendInfoLayer\" tag=1021" "SkillHelpLayer\" tag=1018" "FriendLayer\" tag=1010"
              "FriendInfoLayer\" tag=1012")
  if(NOT out MATCHES "lobby +event=\"dialog\" name=\"${popup}")
    message(FATAL_ERROR "the log lacks the dialog ${popup}:\n${out}")
  endif()
endforeach()
if(out MATCHES "complete=\"no\"" OR out MATCHES "lobby step not done")
  message(FATAL_ERROR "a visit fell short:\n${out}")
endif()
