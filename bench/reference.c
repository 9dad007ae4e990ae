/* reference.c: the least a program can do for one of ours: the same read, the same bytes out. */
#include <unistd.h>

#ifndef REFERENCE_OUTPUT
#error "build with -DREFERENCE_OUTPUT=\"...\": the bytes the program under comparison writes"
#endif

static const char output[] = REFERENCE_OUTPUT;

int main(void)
{
    /* The order is that of our programs with standard output redirected: the read comes first
       and the whole output goes out in one write at shutdown. */
    char input[128];
    if (read(STDIN_FILENO, input, sizeof input) < 0)
        return 1;
    if (write(STDOUT_FILENO, output, sizeof output - 1) != (ssize_t)(sizeof output - 1))
        return 1;
    return 0;
}
