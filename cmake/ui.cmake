# The skinned UI toolkit: decoded images, surfaces and drawing, the window
# layer under platform/, and the skinned controls.

add_library(pellar_ui STATIC
  platform/png_decoder.cpp
  platform/static_window.cpp
  ui/skin/draw.cpp
  ui/skin/image.cpp
  ui/controls/buttons.cpp
  ui/controls/images.cpp
  ui/controls/skin_control.cpp)
target_link_libraries(pellar_ui PUBLIC pellar_logic pellar_platform gdiplus msimg32 gdi32 ole32)
pellar_warnings(pellar_ui)

# The skin images as "PNG" resources, from the catalogue: a resource script
# generated at build time, included by the installer's own script.
set(PELLAR_SKIN_DIR ${CMAKE_SOURCE_DIR}/resources/skin)
set(PELLAR_SKIN_CATALOGUE ${PELLAR_SKIN_DIR}/catalogue.tsv)
set(PELLAR_SKIN_RC_DIR ${CMAKE_BINARY_DIR}/skin)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PELLAR_SKIN_CATALOGUE})
file(STRINGS ${PELLAR_SKIN_CATALOGUE} pellar_skin_rows)
set(PELLAR_SKIN_PNGS)
foreach(row IN LISTS pellar_skin_rows)
  if(row MATCHES "^([0-9]+)\t([^\t]+)\t")
    list(APPEND PELLAR_SKIN_PNGS ${PELLAR_SKIN_DIR}/${CMAKE_MATCH_2})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${PELLAR_SKIN_RC_DIR}/skin.rc
  COMMAND ${PELLAR_PYTHON} ${CMAKE_SOURCE_DIR}/tools/skin/gen_skin_rc.py ${PELLAR_SKIN_CATALOGUE} ${PELLAR_SKIN_RC_DIR}/skin.rc
  DEPENDS ${PELLAR_SKIN_CATALOGUE} ${CMAKE_SOURCE_DIR}/tools/skin/gen_skin_rc.py
  COMMENT "Generating the skin images' resource script from the catalogue")
add_custom_target(pellar_skin_rc DEPENDS ${PELLAR_SKIN_RC_DIR}/skin.rc)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/windows/ui ${CMAKE_BINARY_DIR}/tests/windows/ui)
endif()

# A page with every skinned control on it, for screenshots (tools/ui/screenshot.sh).
add_executable(ui_showcase tools/ui/showcase.cpp tools/ui/showcase.rc)
target_link_libraries(ui_showcase PRIVATE pellar_ui)
pellar_windows_program(ui_showcase)
target_include_directories(ui_showcase PRIVATE ${PELLAR_SKIN_RC_DIR})
add_dependencies(ui_showcase pellar_skin_rc)
set_source_files_properties(tools/ui/showcase.rc PROPERTIES OBJECT_DEPENDS "${PELLAR_SKIN_RC_DIR}/skin.rc;${PELLAR_SKIN_PNGS}")
