# Installation, desktop integration and the Debian package.
#
# `cmake --install build --prefix DIR` lays the game out under DIR so that it
# runs from its installed command; `cpack -G DEB` in the build directory makes
# the package (prefix /usr). The layout (docs/INSTALL.md):
#
#   lib/vestrel/             the program's directory: vestrel itself, the card sets
#                            (*.vtl), the screens modules (vtl_std.dll, vtl_mot.dll),
#                            vestrel.hlp and its pictures; in an installation shared by
#                            every player also the marker vestrel.shared
#   bin/vestrel              a relative symbolic link to ../lib/vestrel/vestrel (the game
#                            finds its files beside the real program, not the link)
#   bin/vestrel-cardset      the card-set tool
#   share/applications/      org.vestrel.Vestrel.desktop
#   share/metainfo/          org.vestrel.Vestrel.metainfo.xml (AppStream)
#   share/icons/hicolor/     NxN/apps/org.vestrel.Vestrel.png, N = 16 ... 256
#   share/doc/vestrel/       copyright, art credits, installation and card-set notes
#
# The game reads module files only from its own directory, which is why the
# data lives under lib/ beside the program rather than in share/.

set(VESTREL_APP_ID org.vestrel.Vestrel)
set(VESTREL_PROGRAM_DIR lib/vestrel)
set(VESTREL_HOMEPAGE "https://vestrel.example.org" CACHE STRING
    "The game's web site: the AppStream homepage; its screenshots are under /screenshots/")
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
          $<TARGET_FILE:vestrel_icons> ${bitmaps}/VESTREL.png ${bitmaps}/VESTREL@2x.png ${icon_root}
          ${VESTREL_APP_ID} ${VESTREL_ICON_SIZES}
  DEPENDS vestrel_icons ${bitmaps}/VESTREL.png ${bitmaps}/VESTREL@2x.png
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(vestrel_desktop_icons ALL DEPENDS ${icon_files})

configure_file(packaging/${VESTREL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APP_ID}.metainfo.xml @ONLY)

# --- installation ---
install(TARGETS vestrel RUNTIME DESTINATION ${VESTREL_PROGRAM_DIR})
install(FILES ${VESTREL_RUN_FILES} DESTINATION ${VESTREL_PROGRAM_DIR})
install(TARGETS vestrel-cardset RUNTIME DESTINATION bin)
install(CODE "set(VESTREL_SHARED_INSTALL \"${VESTREL_SHARED_INSTALL}\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin")
  file(CREATE_LINK ../lib/vestrel/vestrel "${root}/bin/vestrel" SYMBOLIC)
  message(STATUS "Installing: ${root}/bin/vestrel -> ../lib/vestrel/vestrel")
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
  set(marker "${root}/lib/vestrel/vestrel.shared")
  if(shared)
    file(WRITE "${marker}"
      "Every player of this installation keeps settings and records in their own\n"
      "directories: ~/.config/vestrel/vestrel.ini and ~/.local/share/vestrel/vtl_name.dat.\n")
    message(STATUS "Installing: ${marker}")
  else()
    file(REMOVE "${marker}")
  endif()
]])
install(FILES packaging/${VESTREL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN LISTS VESTREL_ICON_SIZES)
  install(FILES ${icon_root}/${size}x${size}/apps/${VESTREL_APP_ID}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/copyright README.md docs/art/CREDITS.md docs/cardsets.md docs/INSTALL.md
        DESTINATION share/doc/vestrel)

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VENDOR "The Vestrel team")
set(CPACK_PACKAGE_CONTACT "The Vestrel team <vestrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "deduction board game against three computer detectives")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VESTREL_HOMEPAGE})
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
