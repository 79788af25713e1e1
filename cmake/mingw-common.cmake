# Shared part of the MinGW-w64 toolchain files; PELLAR_MINGW_PREFIX names the
# target triplet. The posix flavour of the compilers is the one with std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${PELLAR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELLAR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PELLAR_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PELLAR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
