# Folds the page's modules and the emscripten module into page.js, the one script the page loads,
# so that the browser fetches one file where it would otherwise fetch a dozen, six at a time.
# esbuild does the folding: it parses every module, so a module it cannot read, an import it
# cannot resolve or a name nobody exports stops the build, and a warning stops it too, since a
# warning there means a bundle that may not behave as its sources do.
# cmake -DESBUILD=<esbuild> -DMODULES=<folder of the page's modules, principal.js the entry>
#       -DMODULE=<hydrelle.js> -DTRAVAIL=<working folder> -DSORTIE=<page.js> [-DSOURCE=<repository>]
#       -P regrouper_page.cmake
foreach(v ESBUILD MODULES MODULE TRAVAIL SORTIE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "regrouper_page.cmake: ${v} is not set")
  endif()
endforeach()
foreach(f ${MODULES}/principal.js ${MODULE})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "regrouper_page.cmake: ${f} is missing")
  endif()
endforeach()

# The modules import the emscripten module as '../hydrelle.js': they are laid out here as they
# would lie in a site that carried them, and the site itself carries only the bundle.
file(REMOVE_RECURSE ${TRAVAIL})
file(COPY ${MODULES}/ DESTINATION ${TRAVAIL}/js)
file(COPY_FILE ${MODULE} ${TRAVAIL}/hydrelle.js)
# Made afresh or not at all: a failed run leaves no older bundle behind to be taken for this one.
file(REMOVE ${SORTIE})

# The browsers targeted are those that run the page's sources as written (top-level await is the
# newest thing they need), so nothing is rewritten for older ones and none that ran the modules
# is lost. Minified: names and spaces shrink, properties are left alone, and the emscripten
# module reaches its exports by quoted names. The source map stays in the working folder, for
# whoever debugs; the site does not carry it.
# The map's size, which the modules name LARGEUR_CARTE and HAUTEUR_CARTE, is the core's.
set(tailles "")
if(DEFINED SOURCE)
  include(${CMAKE_CURRENT_LIST_DIR}/taille_carte.cmake)
  set(tailles --define:LARGEUR_CARTE=${LARGEUR_CARTE} --define:HAUTEUR_CARTE=${HAUTEUR_CARTE})
endif()
execute_process(
  COMMAND ${ESBUILD} js/principal.js --bundle --format=esm ${tailles}
          --target=chrome89,edge89,firefox89,safari15,ios15 --minify
          --sourcemap=external --outfile=page.js --log-level=warning --color=false
  # Its messages then name a module as js/<name>.js, as web/ does.
  WORKING_DIRECTORY ${TRAVAIL}
  RESULT_VARIABLE resultat
  ERROR_VARIABLE messages)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "regrouper_page.cmake: esbuild failed (${resultat}):\n${messages}")
endif()
if(NOT messages STREQUAL "")
  message(FATAL_ERROR "regrouper_page.cmake: esbuild warned:\n${messages}")
endif()
file(COPY_FILE ${TRAVAIL}/page.js ${SORTIE})
