# Assembles the static site from the page, the wasm and the project's own files; any web server
# can then host the folder. The page's script, page.js, is folded apart (regrouper_page.cmake):
# neither its modules nor the emscripten module travel as files of their own.
# cmake -DSOURCE=<repository> -DMODULE=<folder of hydrelle.wasm> -DSITE=<folder> -P assembler_site.cmake
foreach(v SOURCE MODULE SITE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "assembler_site.cmake: ${v} is not set")
  endif()
endforeach()

set(page ${SOURCE}/web)
set(a_copier
  "${page}/index.html|."
  "${page}/manifest.webmanifest|."
  # The map the page shows as a picture until the core's first frame; the 2x one is a rendition.
  "${SOURCE}/assets/pictures/Fond.gif|pictures"
  "${MODULE}/hydrelle.wasm|."
  "${SOURCE}/LICENSE|."
  "${SOURCE}/packaging/copyright|."
  # The page's faces, cut down to the characters the core shows and renamed (tools/polices),
  # with their licence and what was changed from the desktop's faces.
  "${SOURCE}/assets/fonts/web/HydrelleSans-Regular.woff2|fonts"
  "${SOURCE}/assets/fonts/web/HydrelleSans-Bold.woff2|fonts"
  "${SOURCE}/assets/fonts/web/LICENSE|fonts")
# A river's red and green renditions are its blue one in other colours: the core makes them
# from the blue one and the colours of the pictures it carries, so only the blue ones travel.
# The rule, and which blue one a red or green one is made from, live in assets/
# (bleueDuMemeDessin, RenditionsDonnees); this filter only keeps the others out of the site.
file(GLOB renditions ${SOURCE}/assets/pictures/2x/*.gif)
list(FILTER renditions EXCLUDE REGEX "_[RV]\\.gif$")
foreach(f IN LISTS renditions)
  list(APPEND a_copier "${f}|pictures/2x")
endforeach()

# Made afresh, so that nothing removed from the sources stays behind.
file(REMOVE_RECURSE ${SITE})
foreach(entree IN LISTS a_copier)
  string(REPLACE "|" ";" entree "${entree}")
  list(GET entree 0 fichier)
  list(GET entree 1 dossier)
  if(NOT EXISTS ${fichier})
    message(FATAL_ERROR "assembler_site.cmake: ${fichier} is missing")
  endif()
  file(COPY ${fichier} DESTINATION ${SITE}/${dossier})
endforeach()

# The style sheets go inside the page: one fetched apart holds back every frame until it comes,
# the picture of the map included.
file(READ ${SITE}/index.html index)
foreach(feuille style.css petits-ecrans.css)
  set(lien "<link rel=\"stylesheet\" href=\"${feuille}\">")
  string(FIND "${index}" "${lien}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "assembler_site.cmake: index.html has no ${lien}")
  endif()
  file(READ ${page}/${feuille} regles)
  string(REPLACE "${lien}" "<style>\n${regles}</style>" index "${index}")
endforeach()
# The map's size, written once in the core, in the page's attributes and rules.
include(${CMAKE_CURRENT_LIST_DIR}/taille_carte.cmake)
string(CONFIGURE "${index}" index @ONLY)
file(WRITE ${SITE}/index.html "${index}")

# The page fetches the renditions by name: the list it may ask for.
set(noms "")
foreach(f IN LISTS renditions)
  get_filename_component(nom ${f} NAME_WE)
  list(APPEND noms "\"${nom}\"")
endforeach()
list(SORT noms)
list(JOIN noms "," noms)
file(WRITE ${SITE}/pictures/2x/liste.json "[${noms}]\n")

# The program's icons, drawn for each size; the 32-pixel one the window shows as the favicon.
file(MAKE_DIRECTORY ${SITE}/icons)
file(GLOB tailles LIST_DIRECTORIES true RELATIVE ${SOURCE}/assets/icon/hicolor ${SOURCE}/assets/icon/hicolor/*)
foreach(taille IN LISTS tailles)
  file(GLOB png ${SOURCE}/assets/icon/hicolor/${taille}/apps/*.png)
  if(png)
    file(COPY_FILE ${png} ${SITE}/icons/${taille}.png)
  endif()
endforeach()
file(COPY_FILE ${SOURCE}/assets/icon/hydrelle.ico ${SITE}/favicon.ico)
# The icons an installed app is shown with, drawn for the manifest.
file(GLOB icones_web ${SOURCE}/assets/icon/web/*.png)
file(COPY ${icones_web} DESTINATION ${SITE}/icons)
