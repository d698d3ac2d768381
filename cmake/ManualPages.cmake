# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual pages, section 6 (games). Each page is one roff source beside
# the code of its command, NAME.6.in, in which @PROJECT_VERSION@ and
# @VESTREL_RELEASE_DATE@ are filled in. The build leaves NAME.6 and the
# installed NAME.6.gz in build/man/.

set(VESTREL_MAN_DIR ${CMAKE_BINARY_DIR}/man)

function(vestrel_manual_page source)
  get_filename_component(page ${source} NAME_WLE)
  set(plain ${VESTREL_MAN_DIR}/${page})
  configure_file(${source} ${plain} @ONLY)
  add_custom_command(
    OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -DIN=${plain} -DOUT=${plain}.gz -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${plain} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  add_custom_target(vestrel_man_${page} ALL DEPENDS ${plain}.gz)
  install(FILES ${plain}.gz DESTINATION share/man/man6)
endfunction()
