# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack as it makes the package: the Maintainer is whoever makes it.
include(${CMAKE_CURRENT_LIST_DIR}/Packager.cmake)
vestrel_packager(CPACK_DEBIAN_PACKAGE_MAINTAINER)
set(CPACK_PACKAGE_CONTACT "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
