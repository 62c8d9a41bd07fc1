# dravo --snapshots: at least the launch picture and the final one, each an 800 x 480 PNG
# named by clock time and event, and each named by a "snapshot" entry of the event log.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P snapshots.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --snapshots ${pics} --fast --seconds 5 --events ${WORK}/events.jsonl
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
# Five seconds are short of the hands: the run says so and exits with 1.
if(NOT rc EQUAL 1 OR NOT err MATCHES "dravo: hands 0 of 3")
  message(FATAL_ERROR "dravo exited with ${rc}, want 1 and how many hands\n${out}\n${err}")
endif()

file(GLOB names RELATIVE ${pics} ${pics}/*.png)
list(SORT names)
list(LENGTH names n)
if(n LESS 2)
  message(FATAL_ERROR "want the launch and the final picture, found: ${names}")
endif()
list(GET names 0 first)
if(NOT first MATCHES "^0000\\.[0-9][0-9]-scene\\.png$")
  message(FATAL_ERROR "the first picture is not the launch scene: ${first}")
endif()
if(NOT "0005.00-end.png" IN_LIST names)
  message(FATAL_ERROR "no final picture among: ${names}")
endif()

foreach(name IN LISTS names)
  if(NOT name MATCHES "^[0-9][0-9][0-9][0-9]\\.[0-9][0-9]-[a-z]+(-[0-9]+)?\\.png$")
    message(FATAL_ERROR "not named by time and event: ${name}")
  endif()
  # Signature, then the IHDR chunk: width 800 (0x320), height 480 (0x1e0).
  file(READ ${pics}/${name} head LIMIT 24 HEX)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d4948445200000320000001e0$")
    message(FATAL_ERROR "${name} is not an 800 x 480 PNG: ${head}")
  endif()
endforeach()

# Every picture is named in the log, and every name in the log is a picture.
file(STRINGS ${WORK}/events.jsonl lines)
set(logged "")
foreach(line IN LISTS lines)
  string(JSON kind GET "${line}" kind)
  if(kind STREQUAL "snapshot")
    string(JSON path GET "${line}" file)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "the log names a missing picture: ${line}")
    endif()
    get_filename_component(name "${path}" NAME)
    list(APPEND logged ${name})
  endif()
endforeach()
list(SORT logged)
if(NOT logged STREQUAL names)
  message(FATAL_ERROR "logged pictures ${logged} differ from the files ${names}")
endif()
