# Everything that runs on Windows: the platform layer, the installer, the
# stand-in product programs, the payload and the Windows-side tests.

set(PELLAR_WINDOWS_LINK_OPTIONS -static -static-libgcc -static-libstdc++)

function(pellar_windows_program target)
  target_link_options(${target} PRIVATE ${PELLAR_WINDOWS_LINK_OPTIONS} -municode -mwindows)
  pellar_warnings(${target})
endfunction()

# platform/: thin wrappers over the Windows API, no product logic.
add_library(pellar_platform STATIC
  platform/codepage.cpp
  platform/process.cpp
  platform/resource.cpp
  platform/system.cpp
  platform/file_system.cpp)
target_include_directories(pellar_platform PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(pellar_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
pellar_warnings(pellar_platform)

# The installer's Windows side, everything but its entry point.
add_library(pellar_core STATIC
  core/file_ops.cpp
  core/install_log.cpp
  core/install_worker.cpp
  core/usage_events.cpp
  integration/channel.cpp
  integration/cleanup.cpp
  integration/registry.cpp
  integration/shortcuts.cpp)
target_link_libraries(pellar_core PUBLIC pellar_logic pellar_platform ole32 uuid shell32 comctl32)
pellar_warnings(pellar_core)

include(${CMAKE_SOURCE_DIR}/cmake/ui.cmake)

add_subdirectory(product)

# The payload: generated files plus the stand-in programs, and the resource
# script that binds them as IPL 5000 to 5100.
set(PELLAR_PAYLOAD_DIR ${CMAKE_BINARY_DIR}/payload)
set(PELLAR_PAYLOAD_PROGRAM_ARGS)
set(PELLAR_PAYLOAD_PROGRAM_DEPS)
foreach(program pellar UsageReport Uninstall LspRestore ZOVuzaz ZOVuzaz64 enc)
  list(APPEND PELLAR_PAYLOAD_PROGRAM_ARGS --program "${program}=$<TARGET_FILE:product_${program}>")
  list(APPEND PELLAR_PAYLOAD_PROGRAM_DEPS product_${program})
endforeach()
add_custom_command(
  OUTPUT ${PELLAR_PAYLOAD_DIR}/payload.rc ${PELLAR_PAYLOAD_DIR}/payload.tsv
  COMMAND ${PELLAR_PYTHON} ${PELLAR_GEN_PACKAGE} payload ${PELLAR_PACKAGE_LIST} ${PELLAR_PAYLOAD_DIR}
          --reporter $<TARGET_FILE:product_UsageReport> ${PELLAR_PAYLOAD_PROGRAM_ARGS}
  DEPENDS ${PELLAR_PACKAGE_LIST} ${PELLAR_GEN_PACKAGE} ${PELLAR_PAYLOAD_PROGRAM_DEPS}
  COMMENT "Generating the payload and its resource script")
add_custom_target(pellar_payload DEPENDS ${PELLAR_PAYLOAD_DIR}/payload.rc)
add_dependencies(pellar_payload ${PELLAR_PAYLOAD_PROGRAM_DEPS})

add_executable(setup WIN32 core/entry.cpp resources/setup.rc)
target_link_libraries(setup PRIVATE pellar_core)
pellar_windows_program(setup)
target_include_directories(setup PRIVATE ${PELLAR_PAYLOAD_DIR} ${PELLAR_SKIN_RC_DIR} ${CMAKE_SOURCE_DIR}/resources)
add_dependencies(setup pellar_payload pellar_skin_rc)
set_source_files_properties(resources/setup.rc PROPERTIES
  OBJECT_DEPENDS "${PELLAR_PAYLOAD_DIR}/payload.rc;${PELLAR_SKIN_RC_DIR}/skin.rc;${PELLAR_SKIN_PNGS};${CMAKE_SOURCE_DIR}/resources/setup.manifest;${CMAKE_SOURCE_DIR}/resources/pellar.ico")

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  # The 64-bit build runs under Wine: every Windows-side test runs there.
  add_subdirectory(tests/windows)
  add_subdirectory(bench)
else()
  # The shipped 32-bit build cannot run here; its image is inspected instead
  # (the host objdump reads both 32-bit and 64-bit images).
  add_test(NAME setup32_image
    COMMAND ${PELLAR_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/check_setup32.py objdump
            $<TARGET_FILE:setup> ${CMAKE_BINARY_DIR}/product)
endif()
