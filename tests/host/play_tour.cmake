# Runs dravo --tour with the local test peer: every visit built so far in one run, in order: the
# lobby's wheel, rankings, friend card, gifts, banner, picker and rewards, the tutorial of the new
# user it signs in as, the table's hand, its cup and the daily reward after it, its props, its
# presents, its shop and relief, its slot machine,
# its chat, its lottery, a friend's table by an invitation, the way back to the lobby (its rating
# pop-up), the tournament room and a tournament played to its end twice, back to the room and the
# lobby, the hall's round with its shop and relief, its chat, the way back, and the quit; each
# visit's end is logged complete.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_tour.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --tour --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 900)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
# The visits' ends, in this order.
expect_in_order("${out}"
  "auto +event=\"close wheel\"" "auto +event=\"close rankings\"" "auto +event=\"close friends\""
  "auto +event=\"visit end\" visit=\"lobby\" complete=\"yes\"" "auto +event=\"room\""
  "auto +event=\"tutorial end\" steps=48" "auto +event=\"tutorial connected\""
  "auto +event=\"visit end\" visit=\"tutorial\" complete=\"yes\""
  "auto +event=\"daily claimed\" gold=12345680901" "auto +event=\"visit end\" visit=\"cups\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"props\" complete=\"yes\""
  "auto +event=\"presents over\" complete=\"yes\" arrived=6"
  "auto +event=\"visit end\" visit=\"presents\" complete=\"yes\""
  "auto +event=\"present\"" "auto +event=\"visit end\" visit=\"shop\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"slot\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"table chat\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"lottery\" complete=\"yes\""
  "auto +event=\"invite friend seated\"" "auto +event=\"visit end\" visit=\"invite\" complete=\"yes\""
  "auto +event=\"done\" hands=[0-9]+" "auto +event=\"visit end\" visit=\"table\" complete=\"yes\""
  "match +event=\"room\"" "match +event=\"popup closed\" popup=\"leaderboard\""
  "match +event=\"popup closed\" popup=\"profile\"" "match +event=\"popup closed\" popup=\"rules\""
  "match +event=\"(shop closed|no tile beyond the gold)\"" "match +event=\"join\""
  "auto +event=\"visit end\" visit=\"match rules\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"match end\" complete=\"yes\"" "match +event=\"back in room\""
  "auto +event=\"visit end\" visit=\"match\" complete=\"yes\""
  "auto +event=\"enter hall\"" "auto +event=\"shop\" round=2" "auto +event=\"relief taken\""
  "auto +event=\"visit end\" visit=\"shop\" complete=\"yes\""
  "auto +event=\"visit end\" visit=\"chat\" complete=\"yes\"" "auto +event=\"done\" rounds=[0-9]+"
  "auto +event=\"visit end\" visit=\"hall\" complete=\"yes\"" "auto +event=\"quit\""
  "auto +event=\"visit end\" visit=\"quit\" complete=\"yes\"" "host +event=\"stop\" reason=\"exit\"")
if(out MATCHES "complete=\"no\"" OR out MATCHES "tour fell short")
  message(FATAL_ERROR "a visit fell short:\n${out}")
endif()
