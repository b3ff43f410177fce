/*
 * Queues each entry in a libzip archive, then leaves the compressing and writing to zip_close.
 */
#include "tools/testrom/zip_write.h"

#include <zip.h>

bool tvn_zip_write(const std::string &path, const std::vector<tvn_zip_entry> &entries,
                   bool compress, std::string *err) {
  int zerr = 0;
  zip_t *za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
  if (!za) {
    *err = "cannot create " + path + " (libzip " + std::to_string(zerr) + ")";
    return false;
  }
  for (const tvn_zip_entry &e : entries) {
    // The buffers stay alive until zip_close, which reads them.
    zip_source_t *src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
    // Without ZIP_FL_OVERWRITE, a name that was already added gives -1 here.
    zip_int64_t i = src ? zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (i < 0) {
      // Only a successful zip_file_add takes over the source; after a failure it is still ours to
      // free.
      if (src) zip_source_free(src);
      *err = "cannot add " + e.name + ": " + zip_strerror(za);
      zip_discard(za);
      return false;
    }
    zip_set_file_compression(za, zip_uint64_t(i), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(za) != 0) {
    *err = "cannot write " + path + ": " + zip_strerror(za);
    // A failed zip_close leaves the archive open, so the handle must still be released.
    zip_discard(za);
    return false;
  }
  return true;
}
