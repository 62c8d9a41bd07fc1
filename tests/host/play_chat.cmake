# Runs dravo --chat with the local test peer: after a hand, the table's chat pop-up opened by
# the desk menu's button sends an emoji (4009), a quick phrase (4009), a text (4020) and a held
# voice clip (4021), each shown back; the bots answer with a phrase, a text, an emoji and a
# voice clip at their seats and the first chat brings the task line (4030); the loudspeaker
# bar sends a paid line ("SendSpeakerMessageReq" and 4080) that the lobby pushes back and
# the bar shows.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_chat.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --chat --hands 1 --data ${WORK}/data --snapshots ${pics} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"chat open\"" "auto +event=\"chat emoji\" index=3" "send +conn=\"game\" cmd=4009"
             "auto +event=\"bubble\" kind=\"emoji\" view=0 mine=\"yes\" shows=\"3\""
             "auto +event=\"chat phrase tab\"" "auto +event=\"chat phrase\" index=52" "auto +event=\"bubble\" kind=\"text\" view=0 mine=\"yes\""
             "auto +event=\"chat history tab\" lines=[0-9]+" "auto +event=\"chat text\" \"good luck all\"" "send +conn=\"game\" cmd=4020"
             "chat +user=[0-9]+ name=\"[^\"]*\" kind=1 line=\"good luck all\""
             "auto +event=\"chat talk\"" "auto +event=\"chat recording\""
             "auto +event=\"chat voice\" held=2" "send +conn=\"game\" cmd=4021"
             "auto +event=\"bubble\" kind=\"voice\" view=0 mine=\"yes\""
             "recv +conn=\"game\" cmd=4030" "auto +event=\"task line\" \"[^\"]*win 3 hands\""
             "auto +event=\"bubble\" kind=\"text\" view=[1-8] mine=\"no\" shows=\"nice hand\""
             "auto +event=\"bubble\" kind=\"emoji\" view=[1-8] mine=\"no\" shows=\"5\""
             "auto +event=\"bubble\" kind=\"voice\" view=[1-8] mine=\"no\""
             "auto +event=\"loudspeaker\"" "auto +event=\"loudspeaker text\" \"dravo on the loudspeaker\""
             "send +conn=\"lobby\" type=\"SendSpeakerMessageReq\"" "send +conn=\"game\" cmd=4080"
             "recv +conn=\"lobby\" type=\"SendSpeakerMessageRsp\"" "recv +conn=\"lobby\" type=\"SpeakerMessagePush\""
             "auto +event=\"loudspeaker line\" \"[^\"]*dravo on the loudspeaker\""
             "auto +event=\"chat over\" sent=5 seen=3 task=\"yes\" loudspeaker=\"yes\""
             "auto +event=\"visit end\" visit=\"table chat\" complete=\"yes\"" "auto +event=\"leave\""
             "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# Each kind went out once.
foreach(cmd 4009 4020 4021 4080)
  string(REGEX MATCHALL "send +conn=\"game\" cmd=${cmd}[^0-9]" sends "${out}")
  list(LENGTH sends n)
  set(want 1)
  if(cmd EQUAL 4009)
    set(want 2)
  endif()
  if(NOT n EQUAL want)
    message(FATAL_ERROR "${want} of ${cmd} expected, ${n} sent:\n${out}")
  endif()
endforeach()
# Pictured: the three tabs, the voice overlay, the bubbles, the task line and the loudspeaker line.
file(GLOB shots ${pics}/*-chat*.png)
list(LENGTH shots n)
if(n LESS 9)
  message(FATAL_ERROR "fewer than nine pictures of the chat in ${pics} (${n})")
endif()
