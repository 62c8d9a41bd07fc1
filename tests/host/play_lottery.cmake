# Runs dravo --lottery with the local test peer: the hands up to the lottery's target (5200
# after each, the red point at the target), the lottery opened by the desk menu's button, one
# card pressed and released (5201), the prizes of 5202 on the five cards, the gold rain of the
# drawn prize, the pop-up gone by itself and the red point off, then back to the lobby.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_lottery.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --lottery --hands 1 --data ${WORK}/data --snapshots ${pics} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
expect_in_order("${out}"
  "recv +conn=\"game\" cmd=5200" "recv +conn=\"game\" cmd=5200"
  "auto +event=\"lottery\" played=2 needed=2 red point=\"yes\"" "auto +event=\"lottery open\" status=1"
  "send +conn=\"game\" cmd=5201" "auto +event=\"lottery draw\" card=2" "recv +conn=\"game\" cmd=5202"
  "auto +event=\"lottery prizes\" card=2 gold=500 gems=0 cards=\"[0-9]+/0,[0-9]+/0,500/0,[0-9]+/0,[0-9]+/0\""
  "auto +event=\"lottery gold rain\"" "auto +event=\"lottery closed\" played=2 red point=\"no\""
  "auto +event=\"visit end\" visit=\"lottery\" complete=\"yes\"" "auto +event=\"leave\""
  "auto +event=\"visit end\" visit=\"table\" complete=\"yes\"" "host +event=\"stop\" reason=\"exit\"")
# One draw; the other four prizes are the peer's 100, 200, 300 and 400, each on one card.
string(REGEX MATCHALL "send +conn=\"game\" cmd=5201" draws "${out}")
list(LENGTH draws n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "one draw expected, ${n} sent:\n${out}")
endif()
string(REGEX MATCH "cards=\"[^\"]+\"" cards "${out}")
foreach(gold 100 200 300 400)
  if(NOT cards MATCHES "(^|[\",])${gold}/0")
    message(FATAL_ERROR "the prize ${gold} is on no card: ${cards}")
  endif()
endforeach()
# Pictured: the lottery before the draw and after the reveal, with the rain.
file(GLOB shots ${pics}/*-lottery*.png)
list(LENGTH shots n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "two pictures of the lottery expected in ${pics} (${n})")
endif()
