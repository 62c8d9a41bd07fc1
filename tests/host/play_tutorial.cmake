# Runs dravo --tutorial with the local test peer: a new user signs in, enters the poker room and
# plays the tutorial's two scripted hands without a game connection (every step in order, a tip
# at each of its moments, a tap at each wait), then the table connects, logs in and plays a hand.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_tutorial.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --tutorial --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
# The road, in order: the steps the script stores, a tip before the step after each tip's
# moment, a tap at each wait, then the connection and the real table's hand.
set(road "auto +event=\"room\"" "send +conn=\"lobby\" type=\"updateNewTagReq\"")
set(tipped 12 18 22 24 27 32 37 57 60 63 68)
set(waits 12 18 27 32 57 60 66)
foreach(range "10;37" "50;68")
  list(GET range 0 first)
  list(GET range 1 last)
  foreach(code RANGE ${first} ${last})
    if(code IN_LIST tipped)
      list(APPEND road "tip +\"[^\"]+\"")
    endif()
    list(APPEND road "auto +event=\"tutorial step\" code=${code}")
    if(code IN_LIST waits)
      list(APPEND road "auto +event=\"tutorial tap\" code=${code}")
    endif()
  endforeach()
endforeach()
list(APPEND road "auto +event=\"tutorial step\" code=100" "auto +event=\"tutorial end\" steps=48"
     "connect +conn=\"game\"" "send +conn=\"game\" cmd=3001" "recv +conn=\"game\" cmd=3003"
     "auto +event=\"tutorial connected\"" "auto +event=\"visit end\" visit=\"tutorial\" complete=\"yes\""
     "auto +event=\"tap\"" "auto +event=\"done\" hands=1" "auto +event=\"visit end\" visit=\"table\" complete=\"yes\""
     "host +event=\"stop\" reason=\"exit\"")
expect_in_order("${out}" ${road})
# Eleven tips, and no game connection before the tutorial's end.
string(REGEX MATCHALL " tip +\"" tips "${out}")
list(LENGTH tips ntips)
if(NOT ntips EQUAL 11)
  message(FATAL_ERROR "${ntips} tips instead of 11:\n${out}")
endif()
string(FIND "${out}" "connect request conn=\"game\"" connect)
string(FIND "${out}" "event=\"tutorial step\" code=100" last)
if(connect LESS last)
  message(FATAL_ERROR "the game connection opened during the tutorial:\n${out}")
endif()
if(out MATCHES "tutorial short")
  message(FATAL_ERROR "the tutorial fell short:\n${out}")
endif()
