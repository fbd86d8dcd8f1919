#pragma once

// quarn-plan's jobs, each on the plan as the window's document reads and writes it (the list
// file with its companion, a CSV through the import's rules, the readers and writers of the
// plan's formats): convert a plan to another format, check it, write its channel card or its
// coordination report. A job never asks a question: what it cannot do it says on standard error
// in one line naming the file and why.

#include <QStringList>

namespace PlanTool {

// The exit codes: done and clean; done with findings (check); not done.
constexpr int kDone = 0;
constexpr int kFindings = 1;
constexpr int kFailed = 2;

// Runs the command line's job (the arguments after the program's name) and answers its exit
// code. Output goes to standard output, what the job left out or refused to standard error.
int Run(const QStringList& arguments);

// "usage: quarn-plan ..." with each job.
QString UsageText();

} // namespace PlanTool
