# Keeps DESTINATION a copy of SOURCE: copied when the contents differ, left
# alone when they are the same, removed when SOURCE is gone. A missing SOURCE
# is no error.
#   cmake -DSOURCE=<file> -DDESTINATION=<file> -P mirror_file.cmake
if(NOT DEFINED SOURCE OR NOT DEFINED DESTINATION)
  message(FATAL_ERROR "mirror_file.cmake needs -DSOURCE=<file> and -DDESTINATION=<file>")
endif()
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}" ONLY_IF_DIFFERENT)
elseif(EXISTS "${DESTINATION}")
  file(REMOVE "${DESTINATION}")
endif()
