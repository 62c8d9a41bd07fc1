# Runs dravo --hall --chat with the local test peer: once a round's betting has closed the trend
# (its road), the user list (its rows, one red packet charged and announced), the chat (an emoji
# and a text, both relayed back), each opened by the desk menu's button, the bots' lines, a line
# by the loudspeaker bar (345, pushed back and shown), the microphone held 2 s (one 324), and the
# way back to the lobby; the panels, a desk bubble and the red packet's animation pictured.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall_chat.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --hall --chat --rounds 2 --data ${WORK}/data --snapshots ${pics}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"enter hall\"" "auto +event=\"trend\"" "send +conn=\"game\" cmd=410"
             "recv +conn=\"game\" cmd=410" "road +column=0 flags=\"[0-9,]+\""
             "auto +event=\"user list\"" "send +conn=\"game\" cmd=360" "send +conn=\"game\" cmd=370"
             "recv +conn=\"game\" cmd=372" "users +listed=40 online=40" "user +row=0 id=[0-9]+ name=\"[^\"]+\" gold=[0-9]+"
             "auto +event=\"red packet\" asked=\"Send 39,000 gold to 39 players\\?\"" "send +conn=\"game\" cmd=361"
             "recv +conn=\"game\" cmd=362" "chat +user=0 name=\"Lorix\" kind=0 line=\"[^\"]*red packet of 39000\""
             "auto +event=\"chat emoji\"" "send +conn=\"game\" cmd=322" "chat +user=[0-9]+ name=\"[^\"]+\" kind=1 line=\"/dravo_emoji:03\""
             "auto +event=\"chat text\"" "send +conn=\"game\" cmd=323" "kind=0 line=\"hello from dravo\""
             "chat +user=901 name=\"Amelia\" kind=0 line=\"good luck everyone\"" "auto +event=\"desk bubble\""
             "auto +event=\"loudspeaker text\" \"dravo in the hall\"" "send +conn=\"game\" cmd=345"
             "send +conn=\"lobby\" type=\"SendSpeakerMessageReq\"" "recv +conn=\"lobby\" type=\"SpeakerMessagePush\""
             "auto +event=\"loudspeaker line\" \"[^\"]*dravo in the hall\"" "auto +event=\"microphone\""
             "send +conn=\"game\" cmd=324" "auto +event=\"microphone released\" held=2"
             "auto +event=\"visit end\" visit=\"chat\" complete=\"yes\""
             "auto +event=\"leave\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The two seconds held send one clip.
string(REGEX MATCHALL "send +conn=\"game\" cmd=324" clips "${out}")
list(LENGTH clips n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "one voice clip expected, ${n} sent:\n${out}")
endif()
# No panel is opened while betting is open: the trend follows the round's bet.
string(FIND "${out}" "event=\"trend\"" trend)
string(FIND "${out}" "event=\"bet\" round=1" bet)
if(trend LESS 0 OR bet LESS 0 OR trend LESS bet)
  message(FATAL_ERROR "the trend opened before a round's betting closed:\n${out}")
endif()
file(GLOB popups ${pics}/*-popup.png)
list(LENGTH popups n)
if(n LESS 3)
  message(FATAL_ERROR "fewer than three panels pictured in ${pics}")
endif()
file(GLOB autos ${pics}/*-auto.png)
if(NOT autos)
  message(FATAL_ERROR "neither the desk bubble nor the animation pictured in ${pics}")
endif()
