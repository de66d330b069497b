// Stands for the device's backup process while a simulated backup or restore runs: it waits until
// it is stopped. It also ends when the thread that started it goes away.
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

int main()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) {
        return 0;
    }
    for (;;) {
        pause();
    }
}
