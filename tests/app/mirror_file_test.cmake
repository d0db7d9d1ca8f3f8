# Runs cmake/mirror_file.cmake through the cases of a build: first copy, a
# changed source, an unchanged one, a source that is gone, nothing at all.
#   cmake -DSCRIPT=<mirror_file.cmake> -DWORK=<scratch folder> -P mirror_file_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")
set(source "${WORK}/world.db")
set(copy "${WORK}/bin/world.db")

function(mirror)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DDESTINATION=${copy} -P ${SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "mirror_file.cmake failed: ${error}")
  endif()
endfunction()

function(expect_copy_of content what)
  if(NOT EXISTS "${copy}")
    message(FATAL_ERROR "${what}: no copy")
  endif()
  file(READ "${copy}" copied)
  if(NOT copied STREQUAL content)
    message(FATAL_ERROR "${what}: the copy holds '${copied}', not '${content}'")
  endif()
endfunction()

file(WRITE "${source}" "first")
mirror()
expect_copy_of("first" "first build")

file(WRITE "${source}" "second, longer")
mirror()
expect_copy_of("second, longer" "changed source")

# Unchanged: the copy is not written again (a program reading it is left alone).
file(TIMESTAMP "${copy}" before "%s.%f")
mirror()
file(TIMESTAMP "${copy}" after "%s.%f")
if(NOT before STREQUAL after)
  message(FATAL_ERROR "unchanged source: the copy was written again")
endif()

file(REMOVE "${source}")
mirror()
if(EXISTS "${copy}")
  message(FATAL_ERROR "source gone: the copy stayed")
endif()

mirror()  # neither file: nothing to do, and no error
if(EXISTS "${copy}")
  message(FATAL_ERROR "neither file: a copy appeared")
endif()
file(REMOVE_RECURSE "${WORK}")
