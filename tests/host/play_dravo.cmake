# Runs dravo with the local test peer and checks that it went the client's own road as a person
# would: login, lobby, the carousel's poker room, the room choice's tile (only then the game
# connection and the table login), hands at the table, the room button's current tile (another
# table of the room: 4060, 4061, 4062), the desk menu's back button,
# the lobby again, the back key and the quit button; and that it logged the hands.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_dravo.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --hands 2 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"room\" type=2" "scene +name=\"GameScene\"" "connect +conn=\"game\""
             "hand +hand=1 event=\"start\"" "hand +hand=1 event=\"action\" detail=\"chair 0 "
             "hand +hand=1 event=\"board\"" "hand +hand=1 event=\"end\"" "hand +hand=2 event=\"end\""
             "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The road, in this order.
expect_in_order("${out}" "lobby +event=\"entered\"" "send +conn=\"lobby\" type=\"initSessionReq\"" "auto +event=\"room\""
             "popup +tag=105 name=\"CGameRoomLayer\"" "scene +name=\"GameScene\""
             "auto +event=\"tap\" button=\"room tile\" game=101" "connect +conn=\"game\""
             "send +conn=\"game\" cmd=3001" "hand +hand=2 event=\"end\"" "auto +event=\"tap\" button=\"room\""
             "table +event=\"room choice\" tiles=1" "auto +event=\"tap\" button=\"current tile\" game=101"
             "send +conn=\"game\" cmd=4060" "recv +conn=\"game\" cmd=4061" "recv +conn=\"game\" cmd=4062"
             "table +event=\"new table\"" "auto +event=\"visit end\" visit=\"room change\" complete=\"yes\""
             "auto +event=\"leave\" hands=2"
             "auto +event=\"confirm leave\"" "scene +name=\"MainScene\""
             "send +conn=\"lobby\" type=\"returnToTheLobbyReq\"" "auto +event=\"back key\""
             "lobby +event=\"dialog\" name=\"QuitLayer\" tag=1055" "auto +event=\"quit\""
             "host +event=\"stop\" reason=\"exit\"")
