# SPDX-License-Identifier: GPL-3.0-or-later
# The install directories, the Liberation fonts the picture generator draws with, and the one
# generated header that carries the version and the data directory into the program
# (build/config/quberon_config.h, on every target's include path).
include(GNUInstallDirs)

# Debian puts games in /usr/games with their data in /usr/share/games/<name>.
if(CMAKE_INSTALL_BINDIR STREQUAL "games")
  set(default_data_dir ${CMAKE_INSTALL_DATADIR}/games/quberon)
else()
  set(default_data_dir ${CMAKE_INSTALL_DATADIR}/quberon)
endif()
set(QUBERON_INSTALL_DATA_DIR ${default_data_dir} CACHE STRING
    "Where the wave files are installed, relative to the prefix")
if(IS_ABSOLUTE "${QUBERON_INSTALL_DATA_DIR}")
  set(QUBERON_INSTALL_FULL_DATA_DIR ${QUBERON_INSTALL_DATA_DIR})
else()
  set(QUBERON_INSTALL_FULL_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${QUBERON_INSTALL_DATA_DIR})
endif()
file(RELATIVE_PATH QUBERON_DATA_DIR_FROM_BINARY ${CMAKE_INSTALL_FULL_BINDIR} ${QUBERON_INSTALL_FULL_DATA_DIR})

# The fonts the picture generator draws with; the program finds its own at run time.
find_path(QUBERON_FONT_DIR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
          NO_DEFAULT_PATH)
if(NOT QUBERON_FONT_DIR)
  message(FATAL_ERROR "The Liberation fonts are missing (Debian package fonts-liberation2)")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/quberon_config.h.in ${CMAKE_BINARY_DIR}/config/quberon_config.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/config)
