# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The copyright file installed with the game, in Debian's machine-readable
# format: the paragraphs of packaging/copyright.in followed by the full text
# of every licence it names from LICENSES/, so that the licence texts are kept
# once. The GPL and CC0 are referred to in the system's common licences, as
# Debian asks.

# Appends one standalone licence paragraph: each line of the text indented by
# one space, and an empty line written as " .".
function(vestrel_licence_paragraph out name file)
  file(READ ${file} body)
  string(STRIP "${body}" body)
  string(REPLACE "\n" "\n " body " ${body}")
  # An empty line between two others: one replacement per pass, as two
  # neighbouring empty lines share the line end between them.
  while(body MATCHES "\n[ \t]*\n")
    string(REGEX REPLACE "\n[ \t]*\n" "\n .\n" body "${body}")
  endwhile()
  set(${out} "${${out}}\nLicense: ${name}\n${body}\n" PARENT_SCOPE)
endfunction()

# Writes OUTPUT from the template; the Debian short names of the licences map
# to the SPDX names of LICENSES/.
function(vestrel_debian_copyright template output)
  set(licences ${PROJECT_SOURCE_DIR}/LICENSES)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template}
               ${licences}/CC-BY-SA-4.0.txt ${licences}/CC-BY-3.0.txt ${licences}/MIT.txt)
  file(READ ${template} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(APPEND text "
License: GPL-3+
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.

License: CC0-1.0
 To the extent possible under law, the authors have dedicated all copyright
 and related and neighboring rights to this file to the public domain
 worldwide. This file is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal licence can be
 found in /usr/share/common-licenses/CC0-1.0.
")
  vestrel_licence_paragraph(text CC-BY-SA-4.0 ${licences}/CC-BY-SA-4.0.txt)
  vestrel_licence_paragraph(text CC-BY-3.0 ${licences}/CC-BY-3.0.txt)
  vestrel_licence_paragraph(text Expat ${licences}/MIT.txt)
  file(WRITE ${output} "${text}")
endfunction()
