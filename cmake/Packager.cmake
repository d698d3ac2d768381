# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Who makes this package, as "Name <address>": the package's Maintainer and
# its changelog's signature. Read when the package is made (by `cpack` and by
# `cmake --install`), not when the build is configured: VESTREL_PACKAGER when
# set, else the Debian packager's usual DEBFULLNAME and DEBEMAIL, else the
# account that makes it at the machine's mail name, as Debian's changelog
# tools do. The game has no address of its own, and none is invented.
function(vestrel_packager out)
  if(DEFINED ENV{VESTREL_PACKAGER} AND NOT "$ENV{VESTREL_PACKAGER}" STREQUAL "")
    set(packager "$ENV{VESTREL_PACKAGER}")
  elseif(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if("$ENV{DEBEMAIL}" MATCHES "<")
      set(packager "$ENV{DEBEMAIL}")
    elseif(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
      set(packager "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
      set(packager "<$ENV{DEBEMAIL}>")
    endif()
  else()
    execute_process(COMMAND id -un OUTPUT_VARIABLE account OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND getent passwd "${account}" OUTPUT_VARIABLE entry OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    # The account's full name: the fifth field up to its first comma.
    set(full_name "")
    if(entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:([^:,]*)")
      set(full_name "${CMAKE_MATCH_1}")
    endif()
    if(full_name STREQUAL "")
      set(full_name "${account}")
    endif()
    set(mail_host "")
    if(EXISTS /etc/mailname)
      file(STRINGS /etc/mailname mail_host LIMIT_COUNT 1)
    endif()
    if(mail_host STREQUAL "")
      cmake_host_system_information(RESULT mail_host QUERY FQDN)
    endif()
    set(packager "${full_name} <${account}@${mail_host}>")
  endif()
  set(${out} "${packager}" PARENT_SCOPE)
endfunction()
