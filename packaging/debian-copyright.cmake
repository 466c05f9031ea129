# Writes the Debian package's copyright file (cmake -P, at build time): the
# tree's .reuse/dep5, which marks every file, and then a stand-alone License
# paragraph for each licence it names, with the text from LICENSES/ or, where
# Debian ships the text itself, a pointer to /usr/share/common-licenses.
#
# Set by the caller: DEP5, LICENSES (the folder), OUTPUT.

file(READ "${DEP5}" copyright)
string(REGEX MATCHALL "\nLicense: [^\n]+" named "\n${copyright}")
set(licenses "")
foreach(line IN LISTS named)
  string(REGEX REPLACE "^\nLicense: *" "" id "${line}")
  list(APPEND licenses "${id}")
endforeach()
list(REMOVE_DUPLICATES licenses)

string(STRIP "${copyright}" copyright)
string(APPEND copyright "\n")
foreach(id IN LISTS licenses)
  string(APPEND copyright "\nLicense: ${id}\n")
  # Debian names the GNU licences without SPDX's ".0-only": GPL-3.0-only is
  # its GPL-3.
  string(REGEX REPLACE "^((L|A)?GPL-[0-9]+(\\.[1-9])?)(\\.0)?-only$" "\\1" debian_id "${id}")
  if(EXISTS "/usr/share/common-licenses/${debian_id}")
    string(APPEND copyright
      " On Debian systems, the complete text of this licence can be found in\n"
      " /usr/share/common-licenses/${debian_id}.\n")
    continue()
  endif()
  if(NOT EXISTS "${LICENSES}/${id}.txt")
    message(FATAL_ERROR "${DEP5} names ${id}, but ${LICENSES}/${id}.txt is missing")
  endif()
  # The text as a field's continuation lines: each line indented by one
  # space, an empty one written " .".
  file(READ "${LICENSES}/${id}.txt" text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(APPEND copyright "${text}\n")
endforeach()

file(WRITE "${OUTPUT}" "${copyright}")
