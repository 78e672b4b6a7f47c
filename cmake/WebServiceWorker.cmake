# cmake -DIN=sw.js -DOUT=build/sw.js -DDIR=build -P WebServiceWorker.cmake
# Writes the service worker with the page's version: a digest of every file it caches.
set(tw_files index.html manifest.webmanifest tidewright.js tidewright.wasm tidewright.data
             icons/icon-192.png icons/icon-512.png)
set(tw_digests "")
foreach(f ${tw_files})
  file(SHA256 ${DIR}/${f} d)
  string(APPEND tw_digests "${d}")
endforeach()
string(SHA256 tw_version "${tw_digests}")
string(SUBSTRING "${tw_version}" 0 16 TW_WEB_VERSION)
configure_file(${IN} ${OUT} @ONLY)
