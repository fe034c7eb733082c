# Cross build of Kalvora.exe on Linux with mingw-w64. The -posix compilers:
# only their thread model has std::mutex and std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_ONEKI x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_ONEKI}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_ONEKI}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_ONEKI}-windres)

# Libraries and headers come from the Windows side only; programs (node, the
# page generator) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_ONEKI})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Boost and nlohmann-json are header-only and the same for every system, so the
# build machine's copies serve. The compiler sees them through a folder that
# holds only those two: the rest of /usr/include is Linux's and must never be
# picked up by a Windows build.
set(KALVORA_CAPRAZ_BASLIKLAR ${CMAKE_BINARY_DIR}/capraz-basliklar)
get_property(_deneme_derlemesi GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT _deneme_derlemesi)
  file(MAKE_DIRECTORY ${KALVORA_CAPRAZ_BASLIKLAR})
  foreach(_kutuphane boost nlohmann)
    if(NOT EXISTS /usr/include/${_kutuphane})
      message(FATAL_ERROR "/usr/include/${_kutuphane} yok: scripts/kur.sh ile kurun")
    endif()
    file(CREATE_LINK /usr/include/${_kutuphane} ${KALVORA_CAPRAZ_BASLIKLAR}/${_kutuphane} SYMBOLIC)
  endforeach()
endif()
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${KALVORA_CAPRAZ_BASLIKLAR})
