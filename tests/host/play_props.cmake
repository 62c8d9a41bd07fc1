# Runs dravo --props with the local test peer: after a hand, a change of a card after the deal,
# a see-through of a bot and a divination on the flop, each use sent as 4012 and answered with
# 4014 and 4003 sub 10, the cards shown logged; the bot's change of a card (4014) each hand.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_props.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --props --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "recv +conn=\"game\" cmd=3011" "recv +conn=\"game\" cmd=4011"
             "event=\"prop used\" detail=\"user 1001 prop 1 left 0\""
             "auto +event=\"prop\" prop=\"change card\"" "auto +event=\"prop card\""
             "event=\"prop shown\" detail=\"prop 1 chair 0 index 0 \\[[2-9TJQKA][dchs] \\?\\? \\?\\?\\]\""
             "auto +event=\"prop changed\""
             "auto +event=\"prop\" prop=\"see-through\"" "auto +event=\"prop seat\""
             "event=\"prop shown\" detail=\"prop 2 chair [1-5] index [01] \\[[2-9TJQKA][dchs] \\?\\? \\?\\?\\]\""
             "auto +event=\"prop seen\""
             "auto +event=\"prop\" prop=\"divination\"" "auto +event=\"prop use button\""
             "event=\"prop shown\" detail=\"prop 3 chair 0 index [34] \\[[2-9TJQKA][dchs] "
             "auto +event=\"prop board\"" "auto +event=\"visit end\" visit=\"props\" complete=\"yes\""
             "auto +event=\"leave\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# Every use went out and was answered: as many 4012 as 4003 sub 10 results for the player.
string(REGEX MATCHALL "send +conn=\"game\" cmd=4012" sends "${out}")
string(REGEX MATCHALL "event=\"prop shown\"" shown "${out}")
list(LENGTH sends nsends)
list(LENGTH shown nshown)
if(NOT nsends EQUAL 3 OR NOT nshown EQUAL 3)
  message(FATAL_ERROR "${nsends} uses sent, ${nshown} shown:\n${out}")
endif()
if(out MATCHES "prop refused")
  message(FATAL_ERROR "the peer refused a use:\n${out}")
endif()
