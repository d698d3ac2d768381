# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compresses IN into OUT as Debian asks of manual pages and changelogs:
# the best compression, and no name or time stamp, so that the same input
# always gives the same bytes.
# Usage: cmake -DIN=file -DOUT=file.gz -P Gzip.cmake
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "gzip ${IN}: ${status}")
endif()
