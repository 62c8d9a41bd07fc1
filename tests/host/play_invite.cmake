# Runs dravo --invite with the local test peer: after a hand the invite button of an empty seat
# (5350, answered 5351, 5352 with seven friends, 5353), the first friend invited (5400, 5401);
# the friend invites back after a stranger's invitation (two 5403, the banner only for the
# client's), the accept (one 4007), the follow (3002) to the friend's table where the friend
# sits, a hand there, then back to the lobby.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_invite.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --invite --hands 1 --data ${WORK}/data --snapshots ${pics} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
expect_in_order("${out}"
  "auto +event=\"invite seat\"" "send +conn=\"game\" cmd=5350" "recv +conn=\"game\" cmd=5351"
  "recv +conn=\"game\" cmd=5352" "recv +conn=\"game\" cmd=5353"
  "auto +event=\"invite list\" friends=7 first=\"Mia\" selected=0" "send +conn=\"game\" cmd=5400"
  "auto +event=\"invite\" friend=2001" "recv +conn=\"game\" cmd=5401" "recv +conn=\"game\" cmd=5403"
  "recv +conn=\"game\" cmd=5403" "auto +event=\"invited\" inviter=2001 name=\"Mia\" game=101 for me=\"yes\""
  "send +conn=\"game\" cmd=4007" "auto +event=\"invite accepted\" handled=\"yes\""
  "send +conn=\"game\" cmd=3002" "auto +event=\"invite followed\""
  "auto +event=\"invite friend seated\" friend=2001" "auto +event=\"invite hand\" hand=1"
  "auto +event=\"visit end\" visit=\"invite\" complete=\"yes\"" "auto +event=\"leave\""
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\"" "host +event=\"stop\" reason=\"exit\"")
# The accept left the table once: one 4007 before the follow, one when the run leaves.
string(REGEX MATCHALL "send +conn=\"game\" cmd=4007" leaves "${out}")
list(LENGTH leaves n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "two 4007 expected (the accept, the run's leave), ${n} sent:\n${out}")
endif()
string(REGEX MATCHALL "auto +event=\"invited\"" banners "${out}")
list(LENGTH banners n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "one banner expected (the stranger's invitation shows none), ${n} seen:\n${out}")
endif()
# Pictured: the invite pop-up with its friends and the banner.
file(GLOB shots ${pics}/*-invite*.png)
list(LENGTH shots n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "two pictures of the invitations expected in ${pics} (${n})")
endif()
