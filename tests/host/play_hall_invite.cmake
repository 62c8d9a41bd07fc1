# Runs dravo --hall --invite with the local test peer: after the first round the local hall
# sends 381 for a stranger and then for the client; the banner shows the client's, is accepted
# (one 321, no dialog of the server's closing), the hall gives way to the friend's table
# (3002), where a hand is played before the way back to the lobby.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall_invite.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --hall --invite --rounds 1 --data ${WORK}/data RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
expect_in_order("${out}"
  "auto +event=\"enter hall\"" "recv +conn=\"game\" cmd=381" "recv +conn=\"game\" cmd=381"
  "auto +event=\"hall invited\" round=1 inviter=2001 name=\"Mia\" game=101 for me=\"yes\""
  "send +conn=\"game\" cmd=321" "auto +event=\"hall invite accepted\" handled=\"yes\""
  "auto +event=\"visit end\" visit=\"hall invite\" complete=\"yes\"" "scene +name=\"GameScene\""
  "auto +event=\"hall left for a table\" rounds=1" "auto +event=\"visit end\" visit=\"hall\" complete=\"yes\""
  "send +conn=\"game\" cmd=3002" "hand +hand=1 event=\"end\"" "auto +event=\"leave\" hands=1"
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\"" "host +event=\"stop\" reason=\"exit\"")
string(REGEX MATCHALL "send +conn=\"game\" cmd=321" leaves "${out}")
list(LENGTH leaves n)
if(NOT n EQUAL 1 OR out MATCHES "dialog +\"This room is closed")
  message(FATAL_ERROR "one 321 and no dialog of the server's closing expected (${n} sent):\n${out}")
endif()
