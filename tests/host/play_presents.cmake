# Runs dravo --presents with the local test peer: after a hand, a bot's card opened from its seat,
# a rose from the card's quick presents (confirmed), a friend request from the card, a beer from
# the gift button beside the seat through the chooser; each sent as 4070 and back as 4071 with
# the bot's answer, the quick present's tip shown, the card's win rate cut from the local peer's
# full-width text, and the peer refusing none.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_presents.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --presents --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 280)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
expect_in_order("${out}" "auto +event=\"present seat\"" "send +conn=\"lobby\" type=\"getUserInfoReq\""
            "recv +conn=\"lobby\" type=\"getUserInfoRsp\"" "auto +event=\"present card\" present=1 win rate=\"52%\""
            "send +conn=\"game\" cmd=4070" "auto +event=\"present confirm\"" "recv +conn=\"game\" cmd=4071"
            "toast +\"[^\"]+\"" "auto +event=\"present friend request\""
            "send +conn=\"game\" cmd=4070" "recv +conn=\"game\" cmd=4071" "recv +conn=\"game\" cmd=4071"
            "auto +event=\"present gift button\"" "auto +event=\"present chooser\" present=3"
            "send +conn=\"game\" cmd=4070" "recv +conn=\"game\" cmd=4071" "recv +conn=\"game\" cmd=4071"
            "auto +event=\"presents over\" complete=\"yes\" arrived=6"
            "auto +event=\"visit end\" visit=\"presents\" complete=\"yes\"" "auto +event=\"leave\""
            "host +event=\"stop\" reason=\"exit\"")
string(REGEX MATCHALL "send +conn=\"game\" cmd=4070" sends "${out}")
string(REGEX MATCHALL "recv +conn=\"game\" cmd=4071" arrivals "${out}")
list(LENGTH sends nsends)
list(LENGTH arrivals narrivals)
if(NOT nsends EQUAL 3 OR NOT narrivals EQUAL 6)
  message(FATAL_ERROR "${nsends} sent, ${narrivals} arrived:\n${out}")
endif()
if(out MATCHES "peer problem")
  message(FATAL_ERROR "the peer refused a present:\n${out}")
endif()
