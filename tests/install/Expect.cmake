# The checks the install tests share. Each reports with SEND_ERROR, so one run lists every fault.

function(expect_in text wanted what)
  string(FIND "${text}" "${wanted}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what} lacks\n  ${wanted}\nin:\n${text}")
  endif()
endfunction()

function(expect_not_in text unwanted what)
  string(FIND "${text}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "${what} should not hold\n  ${unwanted}\nin:\n${text}")
  endif()
endfunction()

# A writer run that should have stopped: the caller's `exit_code` and `err` are that run's, and
# it was to write into ${WORK}/out.
function(expect_refused what wanted)
  if(exit_code EQUAL 0)
    message(SEND_ERROR "${what} was written")
  endif()
  expect_in("${err}" "${wanted}" "the message on ${what}")
  if(EXISTS "${WORK}/out")
    message(SEND_ERROR "${what} left files in ${WORK}/out")
  endif()
endfunction()
