/* Lists a UDF image as an independent reader sees it: the volume identifier, then one line for each
 * directory ("D path") and file ("F path size hash", the hash being 64-bit FNV-1a of the content). */
#include <udfread/udfread.h>

#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The line is printed even when reading failed; the result is 1 when the file can't be opened, a
   read fails, or the bytes read differ from the size that the image records. */
static int list_file(udfread* udf, const char* path)
{
    UDFFILE* file = udfread_file_open(udf, path);
    if (!file) return fprintf(stderr, "cannot open file %s\n", path), 1;
    uint64_t hash = 14695981039346656037ull;
    /* Static, so that 64 KiB don't go on the stack below a deep directory recursion. */
    static unsigned char buffer[1 << 16];
    int64_t total = 0;
    ssize_t got;
    while ((got = udfread_file_read(file, buffer, sizeof buffer)) > 0) {
        /* The exclusive-or comes before the multiplication, as FNV-1a requires; unsigned bytes
           keep values above 127 from being sign-extended. An empty file leaves the starting value. */
        for (ssize_t i = 0; i < got; ++i) hash = (hash ^ buffer[i]) * 1099511628211ull;
        total += got;
    }
    int failed = got < 0 || total != udfread_file_size(file);
    printf("F %s %" PRId64 " %016" PRIx64 "\n", path, udfread_file_size(file), hash);
    udfread_file_close(file);
    return failed;
}

/* The root is passed as "", so its children become "/name" rather than "//name"; only the open
   call needs "/". */
static int list_directory(udfread* udf, const char* path)
{
    UDFDIR* dir = udfread_opendir(udf, path[0] ? path : "/");
    if (!dir) return fprintf(stderr, "cannot open directory %s\n", path), 1;
    struct udfread_dirent entry;
    int failed = 0;
    while (udfread_readdir(dir, &entry)) {
        if (!strcmp(entry.d_name, ".") || !strcmp(entry.d_name, "..")) continue;
        /* Two more for the slash and the terminator: "/a" and "b" need 2 + 1 + 2 = 5 bytes. */
        size_t length = strlen(path) + strlen(entry.d_name) + 2;
        char* child = malloc(length);
        snprintf(child, length, "%s/%s", path, entry.d_name);
        if (entry.d_type == UDF_DT_DIR) {
            printf("D %s\n", child);
            /* A failure is remembered but doesn't stop the listing of the remaining entries. */
            failed |= list_directory(udf, child);
        } else {
            failed |= list_file(udf, child);
        }
        free(child);
    }
    udfread_closedir(dir);
    return failed;
}

int main(int argc, char** argv)
{
    if (argc != 2) return fprintf(stderr, "usage: udf_list IMAGE\n"), 2;
    udfread* udf = udfread_init();
    if (!udf || udfread_open(udf, argv[1]) < 0) return fprintf(stderr, "cannot open %s\n", argv[1]), 1;
    printf("V %s\n", udfread_get_volume_id(udf));
    int failed = list_directory(udf, "");
    udfread_close(udf);
    return failed;
}
