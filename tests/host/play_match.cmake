# Runs dravo --match with the local test peer: the carousel turned to the tournament card, the room
# with its strip and three of the four tournaments, the leaderboard (50 of 60 rows, place 51 with the
# plus mark), the own profile (the win rate between the full-width marks, cup 5's frame), the rules,
# the tournament beyond the gold (the dialog the back key leaves, the shop it opens, closed by the back
# key), the join of one the gold covers, the table's rules and hand, the ranking list from the desk,
# the knock-out's bounty, the end without a promotion and play again (4060: the new table and its
# banner), the second end with one (4010), the end's leave button back to the room, and the lobby,
# in this order.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_match.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --match --hands 1 --data ${WORK}/data --snapshots ${WORK}/pictures
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
expect_in_order("${out}" "auto +event=\"room\" type=1" "popup +tag=10 name=\"MatchRoomLayer\""
             "match +event=\"room\" gold=\"50,000\" gems=\"10\" wins=\"0\" place=\"50\" plus=\"yes\" tiles=3"
             "match +event=\"tile\" game=30 apply=5000 enter=5500 reward=50000"
             "match +event=\"tile\" game=31 apply=48000 enter=52800 reward=800000"
             "match +event=\"tile\" game=32 apply=999 enter=1099 reward=2000"
             "send +conn=\"lobby\" type=\"getTopListReq\"" "popup +tag=10 name=\"MatchRoomRank\""
             "match +event=\"popup\" popup=\"leaderboard\" rows=50 number=\"12000\" place=51 plus=\"yes\""
             "match +event=\"popup closed\" popup=\"leaderboard\" stack=0 wins=\"12000\" place=\"51\" plus=\"yes\""
             "send +conn=\"lobby\" type=\"getUserInfoReq\"" "popup +tag=15 name=\"MatchRoomUserInfo\""
             "match +event=\"popup\" popup=\"profile\" win rate=\"55%\" cups=\"game_cup_cup_s_05.png [^ ]+ game_cup_cup_s_off.png\""
             "match +event=\"popup closed\" popup=\"profile\" stack=0"
             "popup +tag=20 name=\"MatchRoomHelp\"" "match +event=\"popup closed\" popup=\"rules\" stack=0"
             "auto +event=\"tap\" button=\"tile\" game=31" "match +event=\"dialog\" buttons=1"
             "match +event=\"dialog after back\" shown=\"yes\"" "popup +tag=60 name=\"ShopLayer\""
             "match +event=\"shop\" dialog=\"no\" stack=1" "match +event=\"shop closed\" stack=0"
             "match +event=\"join\" game=(30|32)" "send +conn=\"game\" cmd=3001" "hand +hand=1 event=\"start\""
             "popup +tag=128 name=\"MatchGameHelp\"" "match +event=\"table rules closed\" listed=\"no\""
             "auto +event=\"tap\" button=\"rank\"" "popup +tag=130 name=\"MatchRankLayer\""
             "match +event=\"ranking\" rows=4" "match +event=\"ranking closed\" stack=0"
             "popup +tag=41 name=\"MatchGameKill\"" "match +event=\"bounty\" figure=\"1,500\""
             "popup +tag=135 name=\"MatchEndLayer\"" "match +event=\"end\" end=1 place=[1-4] reward=[0-9]+ promotion=\"none\""
             "auto +event=\"tap\" button=\"play again\"" "send +conn=\"game\" cmd=4060" "recv +conn=\"game\" cmd=4061"
             "recv +conn=\"game\" cmd=4062" "popup +tag=50 name=\"MatchStartTip\"" "match +event=\"new table\" end=\"none\""
             "popup +tag=135 name=\"MatchEndLayer\""
             "match +event=\"end\" end=2 place=[1-4] reward=[0-9]+ promotion=\"Final Table\""
             "auto +event=\"tap\" button=\"promotion\"" "send +conn=\"game\" cmd=4010"
             "match +event=\"after promotion\" end=\"shown\"" "auto +event=\"tap\" button=\"leave\""
             "send +conn=\"game\" cmd=4007" "popup +tag=10 name=\"MatchRoomLayer\""
             "auto +event=\"visit end\" visit=\"match end\" complete=\"yes\"" "match +event=\"back in room\" tiles=3"
             "scene +name=\"MainScene\"" "match +event=\"lobby\"" "auto +event=\"visit end\" visit=\"match\" complete=\"yes\""
             "host +event=\"stop\" reason=\"exit\"")
# The tournament's first hand shows its start banner, which goes by itself.
if(NOT out MATCHES "popup +tag=50 name=\"MatchStartTip\"")
  message(FATAL_ERROR "no start banner at the tournament table:\n${out}")
endif()
# The players' pictures the peer holds were served.
if(NOT out MATCHES "url=\"http://127.0.0.1:[0-9]+/static/avatar/0/1000.jpg\"")
  message(FATAL_ERROR "no picture asked for the leaderboard's first row:\n${out}")
endif()
if(out MATCHES "complete=\"no\"" OR out MATCHES "peer problem" OR out MATCHES "given up")
  message(FATAL_ERROR "the visit fell short:\n${out}")
endif()
# The tournament table's overlays are pictured as they show: both banners, both bounties, the
# ranking list and both ends.
string(REGEX MATCHALL "\\[ *[0-9]+\\.[0-9][0-9]\\] popup +tag=(50|41|130|135) " shown "${out}")
list(LENGTH shown count)
if(count LESS 6)
  message(FATAL_ERROR "want both banners, a bounty, the ranking list and both ends, found: ${shown}")
endif()
foreach(entry IN LISTS shown)
  string(REGEX MATCH "([0-9]+)\\.([0-9][0-9])" time "${entry}")
  set(whole ${CMAKE_MATCH_1})
  set(cents ${CMAKE_MATCH_2})
  string(LENGTH "${whole}" digits)
  while(digits LESS 4)
    set(whole "0${whole}")
    math(EXPR digits "${digits} + 1")
  endwhile()
  if(NOT EXISTS "${WORK}/pictures/${whole}.${cents}-popup.png")
    message(FATAL_ERROR "no picture of ${entry}")
  endif()
endforeach()
