# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation, desktop integration and the Debian package.
#
# `cmake --install build --prefix DIR` lays the game out under DIR so that it
# runs from its installed command; `cpack -G DEB` in the build directory makes
# the package (prefix /usr). The layout follows Debian's policy for games
# (docs/INSTALL.md):
#
#   games/vestrel            the program
#   games/vestrel-cardset    the card-set tool
#   share/games/vestrel/     the game's data, the same on every architecture: the card
#                            sets (*.vtl), the screens modules (vtl_std.dll,
#                            vtl_mot.dll), vestrel.hlp and its pictures; in an
#                            installation shared by every player also the marker
#                            vestrel.shared. The program finds it from its own
#                            directory (VESTREL_DATA_FROM_PROGRAM in src/services).
#   lib/games/vestrel/      vestrel-statistics.so, the Statistics window, opened by the
#                            program at its first use (VESTREL_MODULES_FROM_PROGRAM)
#   share/locale/LANG/LC_MESSAGES/vestrel.mo   the game's words in each language
#                            (cmake/Translations.cmake)
#   share/man/man6/          vestrel.6.gz, vestrel-cardset.6.gz
#   share/applications/      org.vestrel.Vestrel.desktop, whose command is DIR/games/vestrel
#   share/metainfo/          org.vestrel.Vestrel.metainfo.xml (AppStream)
#   share/icons/hicolor/     NxN/apps/org.vestrel.Vestrel.png, N = 16 ... 256
#   share/doc/vestrel/       copyright, changelog.Debian.gz, art credits, card-set notes,
#                            handbook/ (links to the help in the data folder)
#   share/lintian/overrides/ vestrel: what lintian says that does not apply to us
#
# Every installed file's mode is set here (0644, programs 0755), never taken
# from the source tree, whose files a release tarball may give other modes.

# The release: the version is the project's; packaging/changelog must start
# with the same version and Debian revision.
set(VESTREL_DEBIAN_REVISION 1)
file(STRINGS packaging/changelog.in changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^vestrel \\(${PROJECT_VERSION}-${VESTREL_DEBIAN_REVISION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}-${VESTREL_DEBIAN_REVISION}: ${changelog_top}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog.in)

set(VESTREL_APP_ID org.vestrel.Vestrel)
set(VESTREL_WEBSITE "" CACHE STRING
    "The game's web site, when it has one: the package's Homepage and AppStream's homepage. \
Empty (the default): the fields are left out, as the game has no web site")
set(VESTREL_SHARED_INSTALL AUTO CACHE STRING
    "Mark the installation as shared by every player, whose settings and records then go to their own \
directories even when they may write the program's directory: AUTO (prefixes under /usr and /opt), ON or OFF")
set_property(CACHE VESTREL_SHARED_INSTALL PROPERTY STRINGS AUTO ON OFF)

# --- the icon, derived at build time from the program's own bitmap ---
set(VESTREL_ICON_SIZES 16 32 48 64 128 256)
set(icon_root ${CMAKE_BINARY_DIR}/packaging/icons)
set(icon_files)
foreach(size IN LISTS VESTREL_ICON_SIZES)
  list(APPEND icon_files ${icon_root}/${size}x${size}/apps/${VESTREL_APP_ID}.png)
endforeach()
add_executable(vestrel_icons packaging/icons/MakeIcons.cpp)
target_link_libraries(vestrel_icons PRIVATE Qt6::Gui)
set_target_properties(vestrel_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
set(bitmaps ${PROJECT_SOURCE_DIR}/src/resources/bitmaps)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:vestrel_icons> ${bitmaps}/VESTREL.png ${bitmaps}/VESTREL@2x.png
          ${PROJECT_SOURCE_DIR}/packaging/icons/VESTREL@4x.png ${icon_root} ${VESTREL_APP_ID} ${VESTREL_ICON_SIZES}
  DEPENDS vestrel_icons ${bitmaps}/VESTREL.png ${bitmaps}/VESTREL@2x.png packaging/icons/VESTREL@4x.png
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(vestrel_desktop_icons ALL DEPENDS ${icon_files})

# Only an address that exists goes in: none, unless a web site is named.
set(VESTREL_APPSTREAM_URLS "")
set(VESTREL_COPYRIGHT_SOURCE "")
if(VESTREL_WEBSITE)
  set(VESTREL_APPSTREAM_URLS "  <url type=\"homepage\">${VESTREL_WEBSITE}</url>\n")
  set(VESTREL_COPYRIGHT_SOURCE "Source: ${VESTREL_WEBSITE}\n")
endif()
# The desktop entry and the AppStream file are installed with the languages'
# translations merged in at build time from these templates into these files
# (cmake/Translations.cmake).
set(VESTREL_DESKTOP_TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/${VESTREL_APP_ID}.desktop.in)
set(VESTREL_DESKTOP_MERGED ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APP_ID}.desktop.in)
set(VESTREL_METAINFO_TEMPLATE ${CMAKE_BINARY_DIR}/packaging/template/${VESTREL_APP_ID}.metainfo.xml)
set(VESTREL_METAINFO_MERGED ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APP_ID}.metainfo.xml)
configure_file(packaging/${VESTREL_APP_ID}.metainfo.xml.in ${VESTREL_METAINFO_TEMPLATE} @ONLY)

# --- the documents: manual pages, copyright, Debian changelog ---
include(cmake/ManualPages.cmake)
vestrel_manual_page(${PROJECT_SOURCE_DIR}/src/shell/vestrel.6.in)
vestrel_manual_page(${PROJECT_SOURCE_DIR}/tools/cardset/vestrel-cardset.6.in)

include(cmake/DebianCopyright.cmake)
vestrel_debian_copyright(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright)


# --- installation ---
install(TARGETS vestrel vestrel-cardset RUNTIME DESTINATION ${VESTREL_COMMAND_DIR})
install(TARGETS vestrel-statistics LIBRARY DESTINATION ${VESTREL_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${VESTREL_RUN_FILES} DESTINATION ${VESTREL_DATA_DIR})
# The handbook is also where a system's documentation is read: links into
# the data folder, so the pictures are found beside the page.
set(handbook_links)
foreach(file IN LISTS VESTREL_RUN_FILES)
  get_filename_component(name ${file} NAME)
  if(name MATCHES "^help-.*\\.png$|^vestrel\\.hlp$")
    list(APPEND handbook_links ${name})
  endif()
endforeach()
install(CODE "set(VESTREL_SHARED_INSTALL \"${VESTREL_SHARED_INSTALL}\")
  set(VESTREL_DESKTOP_SOURCE \"${VESTREL_DESKTOP_MERGED}\")
  set(VESTREL_APP_ID \"${VESTREL_APP_ID}\")
  set(VESTREL_DATA_DIR \"${VESTREL_DATA_DIR}\")
  set(VESTREL_COMMAND_DIR \"${VESTREL_COMMAND_DIR}\")
  set(VESTREL_MODULE_DIR \"${VESTREL_MODULE_DIR}\")
  set(VESTREL_HANDBOOK_FILES \"${handbook_links}\")
  set(VESTREL_STRIP \"${CMAKE_STRIP}\")
  set(VESTREL_CHANGELOG \"${PROJECT_SOURCE_DIR}/packaging/changelog.in\")
  set(VESTREL_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  # The desktop entry starts the installed command by its full name: the
  # games directory is not on every PATH (root's, or a private prefix's).
  set(VESTREL_COMMAND "${CMAKE_INSTALL_PREFIX}/${VESTREL_COMMAND_DIR}/vestrel")
  set(desktop "${root}/share/applications/${VESTREL_APP_ID}.desktop")
  configure_file("${VESTREL_DESKTOP_SOURCE}" "${desktop}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  message(STATUS "Installing: ${desktop}")
  # The Debian changelog, signed by whoever makes this installation.
  include("${VESTREL_SOURCE_DIR}/cmake/Packager.cmake")
  vestrel_packager(VESTREL_PACKAGER)
  set(doc "${root}/share/doc/vestrel")
  configure_file("${VESTREL_CHANGELOG}" "${doc}/changelog.Debian" @ONLY)
  set(IN "${doc}/changelog.Debian")
  set(OUT "${doc}/changelog.Debian.gz")
  include("${VESTREL_SOURCE_DIR}/cmake/Gzip.cmake")
  file(REMOVE "${doc}/changelog.Debian")
  file(CHMOD "${OUT}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  message(STATUS "Installing: ${OUT}")
  # The handbook in the documentation: index.html and its pictures, each a
  # relative link to the help in the data folder.
  set(handbook "${root}/share/doc/vestrel/handbook")
  file(MAKE_DIRECTORY "${handbook}")
  file(RELATIVE_PATH up "/share/doc/vestrel/handbook" "/${VESTREL_DATA_DIR}")
  foreach(name IN LISTS VESTREL_HANDBOOK_FILES)
    set(link "${name}")
    if(name STREQUAL "vestrel.hlp")
      set(link index.html)
    endif()
    file(REMOVE "${handbook}/${link}")
    file(CREATE_LINK "${up}/${name}" "${handbook}/${link}" SYMBOLIC)
  endforeach()
  message(STATUS "Installing: ${handbook}/index.html and its pictures")
  # A system-wide installation is shared by every player: even one who may
  # write there (root) keeps settings and records in their own directories.
  set(shared "${VESTREL_SHARED_INSTALL}")
  if(shared STREQUAL "AUTO")
    if(CMAKE_INSTALL_PREFIX MATCHES "^/(usr|opt)(/|$)")
      set(shared ON)
    else()
      set(shared OFF)
    endif()
  endif()
  # A stripped installation (the package) is stripped as Debian strips its
  # programs: the compiler's notes in .comment go too.
  if(CMAKE_INSTALL_DO_STRIP AND VESTREL_STRIP)
    foreach(program ${VESTREL_COMMAND_DIR}/vestrel ${VESTREL_COMMAND_DIR}/vestrel-cardset
                    ${VESTREL_MODULE_DIR}/vestrel-statistics.so)
      execute_process(COMMAND "${VESTREL_STRIP}" --remove-section=.comment --remove-section=.note
                              "${root}/${program}")
    endforeach()
  endif()
  set(marker "${root}/${VESTREL_DATA_DIR}/vestrel.shared")
  if(shared)
    file(WRITE "${marker}"
      "Every player of this installation keeps settings and records in their own\n"
      "directories: ~/.config/vestrel/vestrel.ini and ~/.local/share/vestrel/vtl_name.dat.\n")
    file(CHMOD "${marker}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    message(STATUS "Installing: ${marker}")
  else()
    file(REMOVE "${marker}")
  endif()
]])
install(FILES ${VESTREL_METAINFO_MERGED} DESTINATION share/metainfo)
foreach(size IN LISTS VESTREL_ICON_SIZES)
  install(FILES ${icon_root}/${size}x${size}/apps/${VESTREL_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# What a player needs: the licences, the release notes, the art's credits
# (which the icons' licence asks for) and how to make a card set.
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright docs/art/CREDITS.md docs/cardsets.md
        DESTINATION share/doc/vestrel)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME vestrel)

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VENDOR "The Vestrel developers")
# The Maintainer is whoever makes the package, found when it is made.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageMaintainer.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deduction board game against three computer detectives")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VESTREL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(VESTREL_WEBSITE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESTREL_WEBSITE})
endif()
# CPack puts the summary first and indents the text itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A crime has been committed aboard a starship. One suspect, one weapon and one
room (and, if you like, one motive) are sealed in an envelope; the other cards
are dealt out among you and three computer detectives. Roll the dice, walk into
the rooms, suggest who did it and see which cards the others show you. Keep
your detective notes and be the first to accuse correctly.

Three play levels, two card sets and a tool to make your own card sets.")
# The libraries the programs link (Qt 6 widgets, gui and core, QuaZip, the C++
# runtime) are found by dpkg-shlibdeps; the fonts the game draws with are not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
