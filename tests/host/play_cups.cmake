# Runs dravo --cups with the local test peer: after a hand, the next hand's cup (5000: cup 5,
# level 3), its award screen and the cup flying to its button, the cup list opened by the desk
# menu's cup button ("getCupInfoReq"), its award claimed ("receiveCupAwardReq") and paid; then
# the daily reward the lobby pushes after the claim, its pop-up at the table claimed
# ("getOnlineRewardReq") and paid (the cup's gold and the day's 2,000).
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_cups.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --cups --hands 1 --data ${WORK}/data --snapshots ${WORK}/snapshots
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 200)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "send +conn=\"lobby\" type=\"getCupInfoReq\"" "recv +conn=\"game\" cmd=5000"
             "auto +event=\"cup award\" cup=5 level=3 stars=3 gold=20000" "popup +tag=45 name=\"GameCupLayer\""
             "auto +event=\"cup icon\" screen=\"closed\"" "popup +tag=46 name=\"GameCupAdd\""
             "auto +event=\"cup icon landed\"" "auto +event=\"cup list\"" "popup +tag=200 name=\"GameCupListLayer\""
             "recv +conn=\"lobby\" type=\"getCupInfoRsp\"" "auto +event=\"cup rows\" rows=3 claim=\"yes\""
             "auto +event=\"cup claim\"" "send +conn=\"lobby\" type=\"receiveCupAwardReq\""
             "recv +conn=\"lobby\" type=\"receiveCupAwardRsp\"" "auto +event=\"cup claimed\" gold=12345678901 gems=321"
             "recv +conn=\"lobby\" type=\"OtherMessagePush\"" "popup +tag=-?[0-9]+ name=\"EverydayReward\""
             "auto +event=\"daily reward\" ticks=3" "send +conn=\"lobby\" type=\"getOnlineRewardReq\""
             "recv +conn=\"lobby\" type=\"getOnlineRewardRsp\""
             "auto +event=\"daily claimed\" gold=12345680901"
             "auto +event=\"cup list closed\"" "auto +event=\"visit end\" visit=\"cups\" complete=\"yes\""
             "auto +event=\"leave\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The daily reward comes after the cup's claim was paid, and is claimed before the list closes.
expect_in_order("${out}" "recv +conn=\"lobby\" type=\"receiveCupAwardRsp\"" "recv +conn=\"lobby\" type=\"OtherMessagePush\""
            "auto +event=\"daily reward\"" "send +conn=\"lobby\" type=\"getOnlineRewardReq\""
            "auto +event=\"daily claimed\"" "auto +event=\"cup list closed\"")
if(out MATCHES "peer problem")
  message(FATAL_ERROR "the lobby refused a request:\n${out}")
endif()
# Snapshots of the award screen, the flying cup (a pop-up) and the list.
foreach(name cup-award cup-list)
  file(GLOB shots "${WORK}/snapshots/*-${name}.png")
  if(NOT shots)
    message(FATAL_ERROR "no snapshot of the ${name} in ${WORK}/snapshots")
  endif()
endforeach()
# The table's daily pop-up is pictured as it opens.
string(REGEX MATCH "\\[ *([0-9]+\\.[0-9]+)\\] popup +tag=-?[0-9]+ name=\"EverydayReward\"" daily "${out}")
file(GLOB dailyShot "${WORK}/snapshots/*${CMAKE_MATCH_1}-popup.png")
if(NOT daily OR NOT dailyShot)
  message(FATAL_ERROR "the daily pop-up was not pictured in ${WORK}/snapshots:\n${out}")
endif()
file(GLOB popups "${WORK}/snapshots/*-popup.png")
list(LENGTH popups n)
if(n LESS 4)
  message(FATAL_ERROR "fewer than four pop-ups pictured (screen, icon, list, daily reward) in ${WORK}/snapshots")
endif()
