# Writes the build's version header: "MAJOR.MINOR COMMIT", the commit being the first 7 characters
# of the hash of the checked-out tree, with "-dirty" when tracked files differ from it, and
# "unknown" when the sources are not a git checkout of their own. Run at every build; the file is
# rewritten only when its text changes, so an unchanged version recompiles nothing.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DMAJOR=... -DMINOR=... [-DGIT=...] -P write_version.cmake
set(commit "unknown")
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel HEAD
                  OUTPUT_VARIABLE lines RESULT_VARIABLE rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0)
    string(REPLACE "\n" ";" lines "${lines}")
    list(GET lines 0 top)
    list(GET lines 1 hash)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
    # A source tree unpacked inside some other repository is not that repository's commit.
    if(top STREQUAL source AND hash MATCHES "^[0-9a-f]+$")
      string(SUBSTRING "${hash}" 0 7 commit)
      execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes RESULT_VARIABLE rc ERROR_QUIET)
      if(rc EQUAL 0 AND NOT changes STREQUAL "")
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
endif()
set(text "${MAJOR}.${MINOR} ${commit}")
file(WRITE "${OUTPUT}.new"
     "// Written by the build (cmake/write_version.cmake); not kept in the sources.\n"
     "#pragma once\n#define NONOQUEST_VERSION_TEXT \"${text}\"\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${OUTPUT}.new")
