/*
 * Checks the trace's procedure stack through its public calls. FormatProcLabel and FindProc are
 * tested directly on lists. Pushes, pops and sync-pops go through TraceCommand, and the stack is
 * read back with ProcStack and the fixture's helpers. The test desktop records every message box
 * and beep, and its onMessage hook runs code while a box is shown. That hook lets the tests see
 * the stack before the re-sync that follows an out-of-sync warning. The fixture resets the trace
 * before and after each test, so no test depends on another's stack.
 */
#include "trace_fixture.h"

#include "platform/errors.h"

#include <limits>

using namespace trace;
using trace_tests::TraceTest;

namespace {

// Title expected on the out-of-sync warning box.
const QString kWarningTitle = QStringLiteral("- Pertrace Warning -");

// Expected warning text: lastPush is the label on top of the stack when the pop arrives, and
// thisPop is the label of the failing pop.
QString warning(const char* lastPush, const char* thisPop)
{
    // Its three paragraph breaks and two single line ends give the 8 newlines counted in the
    // pop-below-the-top test.
    return QStringLiteral("Pertrace's procedure stack is out of sync.  Check the following procedures for "
                          "improperly paired PUSH_PROC and POP_PROC commands.\n\nLast Push:\n")
        + QString::fromLatin1(lastPush) + QStringLiteral("\n\nThis Pop:\n") + QString::fromLatin1(thisPop)
        + QStringLiteral("\n\nA re-sync will be attempted.");
}

// Expected stack for pushNumbered(from, to), bounds inclusive; entries(1, 2) is "+WEIGHT(P1)",
// "+WEIGHT(P2)", and from > to gives an empty list.
QStringList entries(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QStringLiteral("+WEIGHT(P%1)").arg(i);
    return list;
}

// Pushes "+P<i>" of file WEIGHT for each i from `from` to `to` inclusive, with error code 0 and no
// error text.
void pushNumbered(int from, int to)
{
    for (int i = from; i <= to; ++i)
        TraceCommand(PUSH_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P%1").arg(i));
}

} // namespace

// A leading sign stays in front of the file name and the rest of the label goes in parentheses;
// with no sign, or an empty label, the name is still wrapped.
TEST(FormatProcLabel, JoinsSignFileAndName)
{
    EXPECT_EQ(FormatProcLabel(QStringLiteral("FRMFLOAT"), QStringLiteral("+ToolImage_Click")),
              QStringLiteral("+FRMFLOAT(ToolImage_Click)"));
    EXPECT_EQ(FormatProcLabel(QStringLiteral("KORVAL"), QStringLiteral("-CenterForm")),
              QStringLiteral("-KORVAL(CenterForm)"));
    EXPECT_EQ(FormatProcLabel(QStringLiteral("KORVAL"), QStringLiteral("Helper")), QStringLiteral("KORVAL(Helper)"));
    EXPECT_EQ(FormatProcLabel(QStringLiteral("KORVAL"), QString()), QStringLiteral("KORVAL()"));
}

TEST(FindProc, FindsTheTopIndexAndTheTopmostMatch)
{
    // Laid out as GET_STACK returns it: slot 0 empty and the entries from index 1 up.
    const QStringList copy{QString(), QStringLiteral("+TIME_VEL(Label2_MouseDown)"),
                           QStringLiteral("+TIME_VEL(ToKnots_Click)"), QStringLiteral("+TIME_VEL(Label2_MouseDown)"),
                           QStringLiteral("-KORVAL(CenterForm)")};
    // top is the highest index (4); found is the highest matching index, so the match at 3 wins
    // over the one at 1.
    const ProcIndices found = FindProc(QStringLiteral("TIME_VEL"), QStringLiteral("+Label2_MouseDown"), copy);
    EXPECT_EQ(found.top, 4);
    EXPECT_EQ(found.found, 3);
    EXPECT_EQ(FindProc(QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"), copy).found, 2);
    // Case counts; a missing procedure gives 0.
    EXPECT_EQ(FindProc(QStringLiteral("time_vel"), QStringLiteral("+ToKnots_Click"), copy).found, 0);
    // With only slot 0, both come back 0, so 0 stands for "not found" as well as "empty", since
    // slot 0 never holds an entry.
    const ProcIndices none = FindProc(QStringLiteral("X"), QStringLiteral("+Y"), QStringList{QString()});
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.found, 0);
}

TEST_F(TraceTest, PlusProcedureWithoutErrorLeavesTheStackAsItFoundIt)
{
    push("TEMPERAT", "+Label2_MouseDown");
    QStringList inside;
    // Nested plus and minus procedures push on entry and pop on return; the snapshot taken
    // innermost shows both on top of the earlier push.
    plusProc(QStringLiteral("TEMPERAT"), QStringLiteral("+ToCelsius_Click"), [&] {
        minusProc(QStringLiteral("KORVAL"), QStringLiteral("-CenterForm"), [&] { inside = currentStack(); });
    });
    EXPECT_EQ(inside, (QStringList{QStringLiteral("+TEMPERAT(Label2_MouseDown)"),
                                   QStringLiteral("+TEMPERAT(ToCelsius_Click)"), QStringLiteral("-KORVAL(CenterForm)")}));
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TEMPERAT(Label2_MouseDown)")});
    pop("TEMPERAT", "+Label2_MouseDown");
    EXPECT_EQ(stackDepth(), 0);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(TraceTest, GetStackCopiesFromIndexOneWithIndexZeroEmpty)
{
    // The stale content is replaced, not appended to; an empty stack yields just the empty slot 0.
    QStringList copy{QStringLiteral("stale")};
    ProcStack(GET_STACK, QString(), QString(), copy);
    EXPECT_EQ(copy, QStringList{QString()});
    push("WEIGHT", "+Form_Load");
    push("KORVAL", "-CenterForm");
    ProcStack(GET_STACK, QString(), QString(), copy);
    EXPECT_EQ(copy, (QStringList{QString(), QStringLiteral("+WEIGHT(Form_Load)"), QStringLiteral("-KORVAL(CenterForm)")}));
}

TEST_F(TraceTest, SyncPopRemovesWhatCalleesLeftAboveWithoutWarning)
{
    push("WEIGHT", "+Form_Load");
    push("KORVAL", "-CenterForm");
    push("WEIGHT", "+Leftover1");
    push("WEIGHT", "+Leftover2");
    // A sync-pop removes its procedure and everything pushed above it (Leftover1, Leftover2)
    // without the warning a plain pop below the top gives.
    TraceCommand(SYNC_POP_PROC, 0, QString(), QStringLiteral("KORVAL"), QStringLiteral("-CenterForm"));
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+WEIGHT(Form_Load)")});
    // A sync-pop of a procedure not on the stack warns through its pop only.
    TraceCommand(SYNC_POP_PROC, 0, QString(), QStringLiteral("KORVAL"), QStringLiteral("-TopAlign"));
    // The warning names the current top as the last push.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, warning("+WEIGHT(Form_Load)", "-KORVAL(TopAlign)"));
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+WEIGHT(Form_Load)")});
}

TEST_F(TraceTest, SyncKeepsTheTopmostOccurrenceOnTop)
{
    push("WEIGHT", "+A");
    push("WEIGHT", "+B");
    push("WEIGHT", "+A");
    push("WEIGHT", "+C");
    // Cuts back to the topmost "+A" at depth 3, leaving it on top: "+C" goes, and the lower "+A"
    // and "+B" stay.
    ProcStack(SYNC_PROC, QStringLiteral("WEIGHT"), QStringLiteral("+A"));
    EXPECT_EQ(currentStack(), (QStringList{QStringLiteral("+WEIGHT(A)"), QStringLiteral("+WEIGHT(B)"),
                                           QStringLiteral("+WEIGHT(A)")}));
    // Syncing to a procedure not on the stack changes nothing and shows nothing.
    ProcStack(SYNC_PROC, QStringLiteral("WEIGHT"), QStringLiteral("+Missing"));
    EXPECT_EQ(stackDepth(), 3);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TraceTest, PopBelowTheTopWarnsThenRemovesItAndEverythingAbove)
{
    push("TIME_VEL", "+Label2_MouseDown");
    push("TIME_VEL", "+ToKnots_Click");
    push("KORVAL", "-StayOnTop");
    int depthWhileOpen = -1;
    // Runs while the box is shown, recording the depth before any re-sync.
    desktop.onMessage = [&](const testing_support::TestDesktop::Message&) { depthWhileOpen = stackDepth(); };
    pop("TIME_VEL", "+ToKnots_Click");

    ASSERT_EQ(desktop.messages.size(), 1u);
    const auto& box = desktop.messages[0];
    EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(box.title, kWarningTitle);
    EXPECT_EQ(box.text, warning("-KORVAL(StayOnTop)", "+TIME_VEL(ToKnots_Click)"));
    EXPECT_EQ(box.text.count(u'\n'), 8);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(depthWhileOpen, 3); // the re-sync waits for the box
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TIME_VEL(Label2_MouseDown)")});
}

TEST_F(TraceTest, PopOfAProcedureNotOnTheStackWarnsAndChangesNothing)
{
    push("TIME_VEL", "+Form_Load");
    push("TIME_VEL", "+Text1_KeyPress");
    // Running from the top, no entry matches, so there is nothing to cut back to.
    pop("TIME_VEL", "+text1_KeyPress"); // case differs: another procedure
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, warning("+TIME_VEL(Text1_KeyPress)", "+TIME_VEL(text1_KeyPress)"));
    EXPECT_EQ(currentStack(), (QStringList{QStringLiteral("+TIME_VEL(Form_Load)"), QStringLiteral("+TIME_VEL(Text1_KeyPress)")}));
}

TEST_F(TraceTest, PopOnAnEmptyStackIsSilent)
{
    // Neither a pop nor a sync-pop on an empty stack warns, and a later push starts from a normal
    // empty stack.
    pop("TIME_VEL", "+Form_Load");
    TraceCommand(SYNC_POP_PROC, 0, QString(), QStringLiteral("KORVAL"), QStringLiteral("-CenterForm"));
    EXPECT_EQ(stackDepth(), 0);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.beeps, 0);
    push("TIME_VEL", "+Form_Load");
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TIME_VEL(Form_Load)")});
}

TEST_F(TraceTest, GrowingTheStorageKeepsTheEntriesInPlace)
{
    // Twenty-five pushes exceed the eight that fill the storage in the warning-box test below, so
    // the storage must grow.
    pushNumbered(1, 25);
    EXPECT_EQ(currentStack(), entries(1, 25));
    for (int i = 25; i >= 1; --i)
        TraceCommand(POP_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P%1").arg(i));
    EXPECT_EQ(stackDepth(), 0);
    EXPECT_TRUE(desktop.messages.empty());
    pushNumbered(1, 9); // storage kept: no growth needed this time
    EXPECT_EQ(currentStack(), entries(1, 9));
}

// Procedures that run while the warning box is open push onto the stack, and
// may make it grow; the re-sync afterwards works on the stack as it stands.
TEST_F(TraceTest, PushesWhileTheWarningIsOpenDoNotDisturbTheResync)
{
    // leaveOneBehind makes the procedures run during the warning leave "+P100" unpopped.
    struct Case {
        const char* name;
        bool leaveOneBehind;
    };
    // Both cases share one test body, so each resets the trace and clears the recorded messages
    // itself.
    for (const Case c : {Case{"balanced", false}, Case{"one left behind", true}}) {
        SCOPED_TRACE(c.name);
        trace::resetForTests();
        desktop.messages.clear();
        pushNumbered(1, 8); // the storage is full
        // The hook clears itself first so it runs once; its 21 pushes overflow the full storage
        // while the re-sync is still pending.
        desktop.onMessage = [&](const testing_support::TestDesktop::Message&) {
            desktop.onMessage = nullptr;
            pushNumbered(100, 120);
            for (int i = 120; i >= (c.leaveOneBehind ? 101 : 100); --i)
                TraceCommand(POP_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P%1").arg(i));
        };
        // P5 lies below the top P8, so this warns. Once the box closes, P5 and everything above it
        // are removed, including a "+P100" left behind, which leaves P1 to P4.
        TraceCommand(POP_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P5"));
        EXPECT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(currentStack(), entries(1, 4));
        // Pushing after the re-sync continues in order from P5.
        pushNumbered(5, 30);
        EXPECT_EQ(currentStack(), entries(1, 30));
    }
}

TEST_F(TraceTest, APushBeyondTheDepthLimitIsRefusedAndReported)
{
    // The stack holds at most 32767 entries, the largest 16-bit signed value; the push of "+Top"
    // beyond that is refused.
    const int limit = std::numeric_limits<std::int16_t>::max();
    for (int i = 0; i < limit; ++i)
        TraceCommand(PUSH_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+Deep"));
    push("WEIGHT", "+Top");
    EXPECT_EQ(stackDepth(), limit);
    EXPECT_EQ(currentStack().last(), QStringLiteral("+WEIGHT(Deep)"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("- Pertrace Internal Error -"));
    // The overflow is reported as error 6 in ProcStack. The push carried error code 0, and its
    // application part shows N/A with the refused label.
    EXPECT_TRUE(desktop.messages[0].text.startsWith(QStringLiteral("Pertrace\n") + QString(50, u'-')
                                                    + QStringLiteral("\nError: 6\n\nExplanation: Overflow\n\nProcedure: ProcStack\n")));
    EXPECT_TRUE(desktop.messages[0].text.endsWith(
        QStringLiteral("Error: N/A\n\nExplanation: N/A\n\nProcedure: +WEIGHT(Top)")));
}

TEST_F(TraceTest, TraceCommandIgnoresOtherCodes)
{
    push("WEIGHT", "+Form_Load");
    // Only push, pop, sync-pop and trap codes act; SYNC_PROC and GET_STACK are ProcStack
    // operations and are ignored here, like 0, 7 and -1.
    for (std::int16_t code : {std::int16_t(0), SYNC_PROC, GET_STACK, std::int16_t(7), std::int16_t(-1)})
        TraceCommand(code, 6, QStringLiteral("Overflow"), QStringLiteral("WEIGHT"), QStringLiteral("+Other"));
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+WEIGHT(Form_Load)")});
    EXPECT_TRUE(desktop.messages.empty());
    // The ignored commands carried error 6, yet no error window was loaded.
    EXPECT_FALSE(platform::isFormLoaded(QString::fromLatin1(kErrorWindowName)));
}

TEST_F(TraceTest, InternalErrorBoxTextsExactly)
{
    const QString rule(50, u'-');
    // Arguments: Pertrace error number, explanation and procedure, then the application's error
    // number, explanation, file and label.
    ReportInternalError(9, QStringLiteral("Subscript out of range"), QStringLiteral("ShowError"), 6,
                        QStringLiteral("Overflow"), QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"));
    // An application error of -1 shows as N/A, and its explanation text is dropped.
    ReportInternalError(7, QStringLiteral("Out of memory"), QStringLiteral("ProcStack"), -1, QStringLiteral("ignored"),
                        QStringLiteral("KORVAL"), QStringLiteral("-CenterForm"));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.beeps, 2);
    for (const auto& box : desktop.messages) {
        EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(box.title, QStringLiteral("- Pertrace Internal Error -"));
    }
    // Each block has a header line, a 50-dash rule, then Error, Explanation and Procedure; the
    // blocks are joined by four newlines, and the application procedure is formatted as
    // FormatProcLabel does.
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Pertrace\n") + rule
                  + QStringLiteral("\nError: 9\n\nExplanation: Subscript out of range\n\nProcedure: ShowError\n\n\n\n"
                                   "Application\n")
                  + rule + QStringLiteral("\nError: 6\n\nExplanation: Overflow\n\nProcedure: +TIME_VEL(ToKnots_Click)"));
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("Pertrace\n") + rule
                  + QStringLiteral("\nError: 7\n\nExplanation: Out of memory\n\nProcedure: ProcStack\n\n\n\nApplication\n")
                  + rule + QStringLiteral("\nError: N/A\n\nExplanation: N/A\n\nProcedure: -KORVAL(CenterForm)"));
}
