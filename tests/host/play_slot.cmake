# Runs dravo --slot with the local test peer: a hand, then the table's slot machine (the slot
# button, the wager down and up, a spin, a card change, the collect and the jackpot the local
# peer awards at it, a second spin, the machine closed with that round open).
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_slot.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --slot --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "send +conn=\"lobby\" type=\"joinOnlineGoldReq\"" "recv +conn=\"lobby\" type=\"joinOnlineGoldRsp\""
             "auto +event=\"slot\"" "send +conn=\"lobby\" type=\"SlotsInitReq\""
             "auto +event=\"slot open\" wager=100 pool=999999999" "auto +event=\"slot wager\" wager=500"
             "send +conn=\"lobby\" type=\"SlotsStartReq\""
             "auto +event=\"slot result\" cards=\"[0-9]+,[0-9]+\" type=[0-9] wager=500 change cost=750"
             "send +conn=\"lobby\" type=\"SlotsChangeReq\""
             "auto +event=\"slot result\" cards=\"[0-9]+,[0-9]+\" type=[0-9] wager=500 change cost=500"
             "send +conn=\"lobby\" type=\"SlotsEndReq\"" "recv +conn=\"lobby\" type=\"OGPAwardPush\""
             "auto +event=\"slot end\" win=[0-9]+ gold=5000[0-9]+ pool=100000" "auto +event=\"slot jackpot closed\""
             "recv +conn=\"lobby\" type=\"OGPChangePush\"" "auto +event=\"slot close\" round open=\"yes\""
             "auto +event=\"visit end\" visit=\"slot\" complete=\"yes\"" "recv +conn=\"lobby\" type=\"SlotsEndRsp\""
             "toast " "send +conn=\"lobby\" type=\"leaveOnlineGoldReq\"" "auto +event=\"quit\""
             "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The round left open is collected once, after the close.
string(REGEX MATCHALL "send +conn=\"lobby\" type=\"SlotsEndReq\"" ends "${out}")
list(LENGTH ends n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "two collects expected, ${n} sent:\n${out}")
endif()
