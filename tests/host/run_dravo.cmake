# Runs the dravo program and checks what it leaves behind.
#   cmake -DDRAVO=<program> -DMODE=runs|login|events|secrets|bad_servers -DWORK=<folder> -P run_dravo.cmake
cmake_minimum_required(VERSION 3.20)


file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_dravo rc_var out_var err_var)
  execute_process(COMMAND ${DRAVO} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

# A run shorter than its hands need: the clock ends it, it says how far it got and exits with 1.
function(expect_cut_short rc out err)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "dravo: hands [0-9]+ of 3\n")
    message(FATAL_ERROR "a run cut short by the clock: exit ${rc}, want 1 and how many hands\n${out}\n${err}")
  endif()
endfunction()

# Every line a JSON object with a number "t" and a text "kind"; sets <kinds_var> to the kinds seen.
function(check_events file kinds_var)
  file(STRINGS ${file} lines)
  list(LENGTH lines n)
  if(n EQUAL 0)
    message(FATAL_ERROR "${file} is empty")
  endif()
  set(kinds "")
  foreach(line IN LISTS lines)
    string(JSON type ERROR_VARIABLE bad TYPE "${line}")
    if(bad OR NOT type STREQUAL "OBJECT")
      message(FATAL_ERROR "not a JSON object: ${line}")
    endif()
    string(JSON t_type ERROR_VARIABLE bad TYPE "${line}" t)
    if(bad OR NOT t_type STREQUAL "NUMBER")
      message(FATAL_ERROR "no number \"t\": ${line}")
    endif()
    string(JSON kind ERROR_VARIABLE bad GET "${line}" kind)
    if(bad OR kind STREQUAL "")
      message(FATAL_ERROR "no \"kind\": ${line}")
    endif()
    list(APPEND kinds ${kind})
    if(kind STREQUAL "scene")
      string(JSON name ERROR_VARIABLE bad GET "${line}" name)
      if(bad OR name STREQUAL "")
        message(FATAL_ERROR "scene without \"name\": ${line}")
      endif()
    endif()
  endforeach()
  set(${kinds_var} "${kinds}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "runs")
  run_dravo(rc out err --seconds 2 --fast)
  expect_cut_short("${rc}" "${out}" "${err}")
  if(NOT out MATCHES "scene" OR NOT out MATCHES "host +event=\"stop\"")
    message(FATAL_ERROR "no readable log on standard output:\n${out}")
  endif()
  message(STATUS "${out}")

elseif(MODE STREQUAL "login")
  # With no servers file the host starts the local peer, and the app signs in against it.
  run_dravo(rc out err --seconds 10 --fast)
  expect_cut_short("${rc}" "${out}" "${err}")
  foreach(line "login +event=\"sdk login done\"" "connect +conn=\"login\"" "send +conn=\"login\" cmd=1000"
               "recv +conn=\"login\" cmd=1102" "recv +conn=\"login\" cmd=1104" "recv +conn=\"login\" cmd=1105"
               "lobby +event=\"entered\"")
    if(NOT out MATCHES "${line}")
      message(FATAL_ERROR "the log lacks ${line}:\n${out}")
    endif()
  endforeach()

elseif(MODE STREQUAL "events")
  run_dravo(rc out err --seconds 2 --fast --events ${WORK}/events.jsonl --log ${WORK}/log.txt)
  expect_cut_short("${rc}" "" "${err}")
  check_events(${WORK}/events.jsonl kinds)
  if(NOT "scene" IN_LIST kinds)
    message(FATAL_ERROR "no scene event among: ${kinds}")
  endif()
  file(STRINGS ${WORK}/events.jsonl json_lines)
  file(STRINGS ${WORK}/log.txt text_lines)
  list(LENGTH json_lines nj)
  list(LENGTH text_lines nt)
  if(NOT nj EQUAL nt)
    message(FATAL_ERROR "the log has ${nt} lines, the events file ${nj}")
  endif()

elseif(MODE STREQUAL "secrets")
  set(key "Very-Secret-Key-0042")
  file(WRITE ${WORK}/servers.json
       "{\"game\": \"127.0.0.1:1\", \"lobby\": \"127.0.0.1\", \"web\": \"localhost:2\", \"key\": \"${key}\"}")
  run_dravo(rc out err --servers ${WORK}/servers.json --seconds 1 --fast --events ${WORK}/events.jsonl --data ${WORK}/data)
  # No server answers: the run ends by the clock, short of its hands.
  expect_cut_short("${rc}" "" "${err}")
  check_events(${WORK}/events.jsonl kinds)
  file(READ ${WORK}/events.jsonl events)
  foreach(text IN ITEMS "${out}" "${err}" "${events}")
    string(FIND "${text}" "${key}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the key shows in the output:\n${text}")
    endif()
  endforeach()
  if(NOT out MATCHES "game 127.0.0.1:1, lobby 127.0.0.1:59002, web localhost:2, pay localhost:2, key set")
    message(FATAL_ERROR "the servers are not in the log:\n${out}")
  endif()

elseif(MODE STREQUAL "bad_servers")
  set(cases
      "not json"
      "[1, 2]"
      "{\"lobby\": \"h\", \"web\": \"h\"}"
      "{\"game\": \"h:0\", \"lobby\": \"h\", \"web\": \"h\"}"
      "{\"game\": \"h:99999\", \"lobby\": \"h\", \"web\": \"h\"}"
      "{\"game\": 5, \"lobby\": \"h\", \"web\": \"h\"}"
      "{\"game\": \"h\", \"lobby\": \"h\", \"web\": \"h\", \"key\": 7}")
  set(i 0)
  foreach(text IN LISTS cases)
    math(EXPR i "${i} + 1")
    file(WRITE ${WORK}/bad${i}.json "${text}")
    run_dravo(rc out err --servers ${WORK}/bad${i}.json --seconds 1 --fast)
    if(NOT rc EQUAL 2 OR err STREQUAL "")
      message(FATAL_ERROR "case ${i} (${text}): exit ${rc}, message \"${err}\"")
    endif()
  endforeach()
  run_dravo(rc out err --servers ${WORK}/missing.json --fast)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "cannot open")
    message(FATAL_ERROR "missing file: exit ${rc}, message \"${err}\"")
  endif()
  run_dravo(rc out err --seconds abc)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "bad --seconds: exit ${rc}")
  endif()

else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
