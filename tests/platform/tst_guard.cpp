#include "platform/Guard.h"

#include <QRegularExpression>
#include <QtTest>

#include <stdexcept>

namespace {
struct NotAStdException
{
};

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void replied(int status, const QString &body);
};
} // namespace

class TestGuard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setGuardFailureHandler({}); }
    void catchesEveryType_data();
    void catchesEveryType();
    void normalRunRunsNoReaction();
    void failureHandlerRunsFirstAndKnowsOfTheReaction();
    void aThrowingReactionIsContained();
    void guardedTakesTheSignalsArguments();
};

void TestGuard::catchesEveryType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("logged");
    QTest::newRow("std::exception") << 0 << "Test::work failed: disk on fire";
    QTest::newRow("int") << 1 << "Test::work failed: an exception of unknown type";
    QTest::newRow("own type") << 2 << "Test::work failed: an exception of unknown type";
}

void TestGuard::catchesEveryType()
{
    QFETCH(int, kind);
    QFETCH(QString, logged);
    int reactions = 0;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    const bool ok = guard(
        "Test::work",
        [kind] {
            if (kind == 0)
                throw std::runtime_error("disk on fire");
            if (kind == 1)
                throw 42;
            throw NotAStdException{};
        },
        [&] { ++reactions; });
    QVERIFY(!ok);
    QCOMPARE(reactions, 1);
}

void TestGuard::normalRunRunsNoReaction()
{
    int handled = 0;
    setGuardFailureHandler([&](bool) { ++handled; });
    int ran = 0;
    bool reacted = false;
    QVERIFY(guard("Test::fine", [&] { ++ran; }, [&] { reacted = true; }));
    QCOMPARE(ran, 1);
    QVERIFY(!reacted);
    QCOMPARE(handled, 0);
}

void TestGuard::failureHandlerRunsFirstAndKnowsOfTheReaction()
{
    QStringList calls;
    setGuardFailureHandler([&](bool own) { calls << (own ? "handler(own)" : "handler(default)"); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed"));
    guard("Test::a", [] { throw 1; }, [&] { calls << "reaction"; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("failed"));
    guard("Test::b", [] { throw 1; });
    QCOMPARE(calls, (QStringList{"handler(own)", "reaction", "handler(default)"}));
}

void TestGuard::aThrowingReactionIsContained()
{
    setGuardFailureHandler([](bool) { throw std::logic_error("handler broke"); });
    QTest::ignoreMessage(QtWarningMsg, "Test::c failed: first");
    QTest::ignoreMessage(QtWarningMsg, "Test::c failed: handler broke");
    QTest::ignoreMessage(QtWarningMsg, "Test::c failed: an exception of unknown type");
    QVERIFY(!guard("Test::c", [] { throw std::runtime_error("first"); }, [] { throw 7; }));
}

void TestGuard::guardedTakesTheSignalsArguments()
{
    Emitter emitter;
    QList<int> statuses;
    int failures = 0;
    QObject::connect(&emitter, &Emitter::replied, &emitter, guarded("Test::reply", [&](int status, const QString &body) {
        statuses << status;
        if (body == "bad")
            throw std::runtime_error("bad body");
    }, [&] { ++failures; }));
    // A handler that wants fewer of the arguments gets only those.
    int bare = 0;
    QObject::connect(&emitter, &Emitter::replied, &emitter, guarded("Test::bare", [&] { ++bare; }));
    emit emitter.replied(200, "good");
    QTest::ignoreMessage(QtWarningMsg, "Test::reply failed: bad body");
    emit emitter.replied(500, "bad");
    QCOMPARE(statuses, (QList<int>{200, 500}));
    QCOMPARE(failures, 1);
    QCOMPARE(bare, 2);
}

QTEST_GUILESS_MAIN(TestGuard)
#include "tst_guard.moc"
