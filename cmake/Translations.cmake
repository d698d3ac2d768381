# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The player's languages: gettext message catalogues (docs/translations.md).
#
# Each language po/LINGUAS lists has its po/LANG.po, checked and compiled by
# msgfmt into the run folder, where the program finds it beside itself:
#
#   ${VESTREL_RUN_DIR}/locale/LANG/LC_MESSAGES/vestrel.mo
#
# and installed as share/locale/LANG/LC_MESSAGES/vestrel.mo. The pseudo-
# language's catalogue, made from po/vestrel.pot with every text accented,
# longer and bracketed, is only in the run folder (locale/pseudo), for the
# tests and for looking at the screens; it is never installed. The desktop
# entry and the AppStream file get every language's translations merged in
# (their templates and merged files are named in cmake/Packaging.cmake).

find_program(VESTREL_MSGFMT msgfmt)
if(NOT VESTREL_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: the message catalogues need gettext (scripts/install-deps installs it)")
endif()

set(VESTREL_PO_DIR ${PROJECT_SOURCE_DIR}/po)
set(VESTREL_POT ${VESTREL_PO_DIR}/vestrel.pot)
set(VESTREL_LOCALE_DIR ${VESTREL_RUN_DIR}/locale)
set(VESTREL_PSEUDO_PO ${CMAKE_BINARY_DIR}/po/pseudo.po)

# po/LINGUAS: language codes separated by spaces or lines; "#" starts a comment.
file(STRINGS ${VESTREL_PO_DIR}/LINGUAS linguas_lines)
set(VESTREL_LANGUAGES)
foreach(line IN LISTS linguas_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" codes "${line}")
  foreach(code IN LISTS codes)
    if(NOT code MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?(@[a-z]+)?$")
      message(FATAL_ERROR "po/LINGUAS: '${code}' is not a language code such as de or pt_BR")
    endif()
    if(NOT EXISTS ${VESTREL_PO_DIR}/${code}.po)
      message(FATAL_ERROR "po/LINGUAS names ${code}, but po/${code}.po does not exist: run scripts/extract-texts --update")
    endif()
    list(APPEND VESTREL_LANGUAGES ${code})
  endforeach()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VESTREL_PO_DIR}/LINGUAS)

# --- the languages' catalogues ---
set(catalogues)
set(po_files)
foreach(lang IN LISTS VESTREL_LANGUAGES)
  set(po ${VESTREL_PO_DIR}/${lang}.po)
  set(folder ${VESTREL_LOCALE_DIR}/${lang}/LC_MESSAGES)
  add_custom_command(
    OUTPUT ${folder}/vestrel.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${VESTREL_MSGFMT} --check -o ${folder}/vestrel.mo ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} message catalogue"
    VERBATIM)
  list(APPEND catalogues ${folder}/vestrel.mo)
  list(APPEND po_files ${po})
  install(FILES ${folder}/vestrel.mo DESTINATION share/locale/${lang}/LC_MESSAGES
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

# --- the pseudo-language, for the tests: never installed ---
add_subdirectory(tools/texts)
set(pseudo_folder ${VESTREL_LOCALE_DIR}/pseudo/LC_MESSAGES)
# A sanitizer build runs the tool too; what Qt keeps until exit is no leak of ours.
add_custom_command(
  OUTPUT ${VESTREL_PSEUDO_PO} ${pseudo_folder}/vestrel.mo
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po ${pseudo_folder}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:vestrel-texts> pseudo ${VESTREL_POT} ${VESTREL_PSEUDO_PO}
  COMMAND ${VESTREL_MSGFMT} --check -o ${pseudo_folder}/vestrel.mo ${VESTREL_PSEUDO_PO}
  DEPENDS vestrel-texts ${VESTREL_POT}
  COMMENT "Making the pseudo-language's message catalogue"
  VERBATIM)
add_custom_target(vestrel_catalogues ALL DEPENDS ${catalogues} ${pseudo_folder}/vestrel.mo)

# --- the desktop entry and the AppStream file, translated ---
# msgfmt reads po/LINGUAS and every language's .po file; the desktop entry
# keeps its @VESTREL_COMMAND@, filled when it is installed.
add_custom_command(
  OUTPUT ${VESTREL_DESKTOP_MERGED}
  COMMAND ${VESTREL_MSGFMT} --desktop --template=${VESTREL_DESKTOP_TEMPLATE} -d ${VESTREL_PO_DIR}
          -o ${VESTREL_DESKTOP_MERGED}
  DEPENDS ${VESTREL_DESKTOP_TEMPLATE} ${VESTREL_PO_DIR}/LINGUAS ${po_files}
  COMMENT "Merging the translations into the desktop entry"
  VERBATIM)
add_custom_command(
  OUTPUT ${VESTREL_METAINFO_MERGED}
  COMMAND ${VESTREL_MSGFMT} --xml --template=${VESTREL_METAINFO_TEMPLATE} -d ${VESTREL_PO_DIR}
          -o ${VESTREL_METAINFO_MERGED}
  DEPENDS ${VESTREL_METAINFO_TEMPLATE} ${VESTREL_PO_DIR}/LINGUAS ${po_files}
  COMMENT "Merging the translations into the AppStream file"
  VERBATIM)
add_custom_target(vestrel_desktop_translations ALL DEPENDS ${VESTREL_DESKTOP_MERGED} ${VESTREL_METAINFO_MERGED})
