# Gives each file of an assembled site a gzip and a brotli copy beside it, `<file>.gz`
# (gzip -9 -n: no name, no time) and `<file>.br` (brotli at quality 11), for a server to send to
# the browsers that accept them, as scripts/serveur_web.mjs does and as common servers do from
# the same files (nginx's gzip_static and brotli_static). The same file always gives the same
# copies, each newer than its file: a server that checks sends no copy older than its file.
# Every file has them but the pictures, the icons and the faces, compressed in their own formats
# already: the page and its script, the wasm, the manifest, the worker, the list of renditions,
# the favicon (a bitmap) and the licences, which the worker keeps too, so every first visit
# fetches them.
# Run after versionner_site.cmake: the service worker's list names the files, not their copies,
# which the browser decodes before the worker sees any body.
# cmake -DSITE=<site folder> -DGZIP=<gzip> -DBROTLI=<brotli> -P comprimer_site.cmake
foreach(v SITE GZIP BROTLI)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "comprimer_site.cmake: ${v} is not set")
  endif()
endforeach()

file(GLOB_RECURSE fichiers ${SITE}/*)
foreach(f IN LISTS fichiers)
  string(TOLOWER "${f}" nom)
  if(nom MATCHES "\\.(gif|png|jpe?g|webp|avif|woff2?|gz|br|zip)$")
    continue()
  endif()
  execute_process(COMMAND ${GZIP} -9 -n -c ${f} OUTPUT_FILE ${f}.gz RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "comprimer_site.cmake: gzip failed on ${f}")
  endif()
  execute_process(COMMAND ${BROTLI} -q 11 -n -f -o ${f}.br ${f} RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "comprimer_site.cmake: brotli failed on ${f}")
  endif()
endforeach()
