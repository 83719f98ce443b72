# cmake --install: the game and the puzzle tool in bin/, the content (with the fonts the game
# draws with and the pad mappings template) in share/nonoquest/, where the installed game looks
# for it beside its own folder (../share/nonoquest), and the desktop entry, the icons and the
# AppStream metadata where desktops look for them. docs/install.md has the layout.
include(GNUInstallDirs)
set(NONOQUEST_APP_ID org.nonoquest.Nonoquest)
set(NONOQUEST_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/nonoquest)

install(TARGETS nonoquest nonoquest-puzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A developer's own config.txt (the level to open) stays in the source tree.
install(DIRECTORY content/ DESTINATION ${NONOQUEST_DATA_DESTINATION} PATTERN config.txt EXCLUDE)
install(FILES dist/gamecontrollerdb.txt DESTINATION ${NONOQUEST_DATA_DESTINATION})

# The system fonts the game draws with (engine/ui/font.h; scripts/setup installs their packages),
# copied with their licences, so that the installed game does not depend on them being there.
set(_fonts
    "fonts-dejavu-core:/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "fonts-nanum:/usr/share/fonts/truetype/nanum/NanumSquareRoundR.ttf"
    "fonts-ipafont-gothic:/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
    "fonts-wqy-microhei:/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
foreach(entry ${_fonts})
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 font)
  if(EXISTS "${font}")
    install(FILES "${font}" DESTINATION ${NONOQUEST_DATA_DESTINATION}/fonts)
    if(EXISTS "/usr/share/doc/${package}/copyright")
      install(FILES "/usr/share/doc/${package}/copyright" DESTINATION ${NONOQUEST_DATA_DESTINATION}/fonts
              RENAME "${package}.copyright")
    endif()
  else()
    message(WARNING "${font} is missing (package ${package}): the installed game will look for it on the system")
  endif()
endforeach()

install(FILES dist/${NONOQUEST_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(NONOQUEST_VERSION_SHORT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
configure_file(dist/${NONOQUEST_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/dist/${NONOQUEST_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${NONOQUEST_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at the sizes desktops ask for, rendered from its pixel art by the puzzle tool.
set(_icons)
foreach(size 16 32 48 64 128 256)
  set(_dir ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps)
  set(_png ${_dir}/${NONOQUEST_APP_ID}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND nonoquest-puzzle render ${CMAKE_SOURCE_DIR}/dist/icon.pxl ${_png} --size ${size}
    DEPENDS nonoquest-puzzle ${CMAKE_SOURCE_DIR}/dist/icon.pxl
    VERBATIM)
  list(APPEND _icons ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(app_icons ALL DEPENDS ${_icons})
