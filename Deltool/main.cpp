/*
 * Hands the command line to runDeltool and returns its result as the exit code.
 */
#include "CommandExecute.h"

int main(int argc, char *argv[])
{
    return runDeltool(argc, argv);
}
