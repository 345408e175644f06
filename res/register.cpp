// The one registration of every resource table, in the order the tables were written.
#include "res/register.h"

// One function per source of res/data, and the generated catalogue of pictures and cursors.
void registerDialogFinance();
void registerDialogHallOfFame();
void registerDialogHistory();
void registerDialogZoom();
void registerDialogsChallenges();
void registerDialogsAdvisors();
void registerDialogsFiles();
void registerDialogsNotices();
void registerDialogsPlans();
void registerDialogsStartup();
void registerHelpTopicTable();
void registerMenuMain();
void registerStringsAdvice();
void registerStringsChallenges();
void registerStringsEconomy();
void registerStringsEvents();
void registerStringsMemos();
void registerStringsRemarks();
void registerStringsTicker();
void registerStringsHints();
void registerArtResources();

void registerGameResources() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    registerDialogFinance();
    registerDialogHallOfFame();
    registerDialogHistory();
    registerDialogZoom();
    registerDialogsChallenges();
    registerDialogsAdvisors();
    registerDialogsFiles();
    registerDialogsNotices();
    registerDialogsPlans();
    registerDialogsStartup();
    registerHelpTopicTable();
    registerMenuMain();
    registerStringsAdvice();
    registerStringsChallenges();
    registerStringsEconomy();
    registerStringsEvents();
    registerStringsMemos();
    registerStringsRemarks();
    registerStringsTicker();
    registerStringsHints();
    registerArtResources();
}
