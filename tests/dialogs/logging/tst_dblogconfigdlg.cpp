// The database log dialog, driven through EditDbLogConfig: the round trip for each kind of database,
// what keeps it open with nothing written (no event kind, a SQLite path that cannot be used, a connection
// URI that is malformed or whose database does not answer; all offline or on loopback), the test
// connection button, Cancel, and a failed write named.
#include "DialogHarness.h"

#include "logging/DbLogConfigConnection.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

class tst_DbLogConfigDlg : public CDialogTest {
    Q_OBJECT
private Q_SLOTS:
    void storeDatabaseRoundTrip();
    void targetChecked_data();
    void targetChecked();
    void testConnectionButton();
    void uriForm_data();
    void uriForm();
    void cancelWritesNothing();
    void failedWriteNamed();

private:
    // A loopback port nobody listens on, so that the attempt fails at once without any network.
    static quint16 closedPort();
};

quint16 tst_DbLogConfigDlg::closedPort()
{
    return 1; // tcpmux: nothing listens there
}

void tst_DbLogConfigDlg::storeDatabaseRoundTrip()
{
    QString title;
    bool groupDisabledAtFirst = false;
    const int result = Harness::runEntry("EditDbLogConfig", 0, *m_store, [&](QDialog* d) {
        title = d->windowTitle();
        groupDisabledAtFirst = !Harness::control<QRadioButton>(d, "radStoreDatabase")->isEnabled();
        Harness::clickButton(d, "chkDbLogEnabled");
        QVERIFY(Harness::control<QRadioButton>(d, "radStoreDatabase")->isChecked());
        QVERIFY(!Harness::control<QLineEdit>(d, "edtConnectionUri")->isEnabled());
        Harness::control<QSpinBox>(d, "spnRetentionDays")->setValue(90);
        Harness::clickButton(d, "chkEventConfiguration");
        Harness::clickButton(d, "btnOK");
    });
    QCOMPARE(result, 1);
    QVERIFY2(title.startsWith(QLatin1String("Database log configuration on ")) && !title.contains(QLatin1Char('%')),
             qPrintable(title));
    QVERIFY(groupDisabledAtFirst);
    QCOMPARE(m_platform->messages(), QStringList());
    QCOMPARE(m_store->number("DbLog", "Enabled"), std::optional<quint32>(1));
    QCOMPARE(m_store->number("DbLog", "RetentionDays"), std::optional<quint32>(90));
    QCOMPARE(m_store->number("DbLog", "EventKinds"), std::optional<quint32>(0x3F));
    QCOMPARE(m_store->calls("SetMailServerProperty"), 3u);
}

void tst_DbLogConfigDlg::targetChecked_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("value"); // typed into the target's edit; {dir} is the test's folder
    QTest::addColumn<bool>("noEvents");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focus");
    QTest::addRow("sqlite file") << "radSqliteFile" << "{dir}/events.db" << false << QString() << QString();
    QTest::addRow("sqlite relative") << "radSqliteFile" << "events.db" << false << "Type the full path" << "edtSqliteFile";
    QTest::addRow("sqlite no folder") << "radSqliteFile" << "{dir}/none/events.db" << false << "does not exist" << "edtSqliteFile";
    QTest::addRow("sqlite folder") << "radSqliteFile" << "{dir}" << false << "is a folder" << "edtSqliteFile";
    QTest::addRow("no event kind") << "radStoreDatabase" << "" << true << "at least one kind of event" << "chkEventReceipt";
    QTest::addRow("not a uri") << "radPostgres" << "host=db dbname=log" << false << "The connection URI is not valid"
                               << "edtConnectionUri";
    QTest::addRow("malformed uri") << "radPostgres" << "postgresql://[::1/maillog" << false
                                   << "The connection URI is not valid" << "edtConnectionUri";
    QTest::addRow("nobody answers") << "radPostgres" << "postgresql://velbrook@127.0.0.1:{port}/maillog" << false
                                    << "Could not connect to the PostgreSQL database" << "edtConnectionUri";
}

void tst_DbLogConfigDlg::targetChecked()
{
    QFETCH(QString, radio);
    QFETCH(QString, value);
    QFETCH(bool, noEvents);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    value.replace(QLatin1String("{dir}"), m_dir->path()).replace(QLatin1String("{port}"), QString::number(closedPort()));
    bool open = false;
    QString focused;
    const int result = Harness::runEntry("EditDbLogConfig", 0, *m_store, [&](QDialog* d) {
        Harness::clickButton(d, "chkDbLogEnabled");
        Harness::clickButton(d, radio.toLatin1().constData());
        if (radio == QLatin1String("radSqliteFile"))
            Harness::typeInto(Harness::control<QLineEdit>(d, "edtSqliteFile"), value);
        else if (radio == QLatin1String("radPostgres"))
            Harness::typeInto(Harness::control<QLineEdit>(d, "edtConnectionUri"), value);
        if (noEvents) {
            for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
                if (box->objectName().startsWith(QLatin1String("chkEvent")))
                    box->setChecked(false);
            }
        }
        Harness::clickButton(d, "btnOK");
        open = d->isVisible();
        focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        if (open)
            Harness::clickButton(d, "btnCancel");
    });
    if (message.isEmpty()) {
        QCOMPARE(result, 1);
        QCOMPARE(m_platform->messages(), QStringList());
        QCOMPARE(m_store->number("DbLog", "Target"), std::optional<quint32>(1));
        QCOMPARE(m_store->string("DbLog", "SqliteFile"), value);
        return;
    }
    QVERIFY(open);
    QCOMPARE(result, 2);
    QCOMPARE(m_platform->messages().size(), 1);
    QVERIFY2(m_platform->messages()[0].contains(message), qPrintable(m_platform->messages()[0]));
    QCOMPARE(focused, focus);
    QCOMPARE(m_store->calls("SetMailServerProperty"), 0u);
}

// The button reports the failure with libpq's reason and writes nothing.
void tst_DbLogConfigDlg::testConnectionButton()
{
    const QString uri = QStringLiteral("postgresql://velbrook@127.0.0.1:%1/maillog").arg(closedPort());
    const int result = Harness::runEntry("EditDbLogConfig", 0, *m_store, [&](QDialog* d) {
        Harness::clickButton(d, "chkDbLogEnabled");
        Harness::clickButton(d, "radPostgres");
        Harness::typeInto(Harness::control<QLineEdit>(d, "edtConnectionUri"), uri);
        Harness::clickButton(d, "btnTestConnection");
        Harness::clickButton(d, "btnCancel");
    });
    QCOMPARE(result, 2);
    QCOMPARE(m_platform->messages().size(), 1);
    QVERIFY2(m_platform->messages()[0].contains(QLatin1String("127.0.0.1")), qPrintable(m_platform->messages()[0]));
    QCOMPARE(m_platform->waitCursorDepth(), 0);
    QCOMPARE(m_store->calls("SetMailServerProperty"), 0u);
}

void tst_DbLogConfigDlg::uriForm_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("good");
    QTest::addRow("full") << "postgresql://velbrook:secret@db.example.net:5432/maillog?sslmode=require" << true;
    QTest::addRow("short scheme") << "postgres://db.example.net/maillog" << true;
    QTest::addRow("keywords") << "host=db.example.net dbname=maillog" << false;
    QTest::addRow("other scheme") << "mysql://db.example.net/maillog" << false;
    QTest::addRow("unknown option") << "postgresql://db.example.net/maillog?colour=blue" << false;
    QTest::addRow("empty") << "" << false;
}

void tst_DbLogConfigDlg::uriForm()
{
    QFETCH(QString, uri);
    QFETCH(bool, good);
    const DbLogConnectionResult result = checkPostgresUri(uri);
    QCOMPARE(result.outcome == DbLogConnectionResult::Connected, good);
    if (!good)
        QVERIFY(!result.detail.isEmpty());
}

void tst_DbLogConfigDlg::cancelWritesNothing()
{
    const int result = Harness::runEntry("EditDbLogConfig", 0, *m_store, [&](QDialog* d) {
        Harness::clickButton(d, "chkDbLogEnabled");
        Harness::clickButton(d, "radSqliteFile");
        Harness::typeInto(Harness::control<QLineEdit>(d, "edtSqliteFile"), m_dir->filePath(QStringLiteral("x.db")));
        Harness::clickButton(d, "btnCancel");
    });
    QCOMPARE(result, 2);
    QCOMPARE(m_store->calls("SetMailServerProperty"), 0u);
}

void tst_DbLogConfigDlg::failedWriteNamed()
{
    QVERIFY(VbInjectFault(*m_store, "SetMailServerProperty", "DbLog", "RetentionDays", VB_ERROR_BUSY, 0));
    bool open = false;
    const int result = Harness::runEntry("EditDbLogConfig", 0, *m_store, [&](QDialog* d) {
        Harness::control<QSpinBox>(d, "spnRetentionDays")->setValue(7);
        Harness::clickButton(d, "chkDbLogEnabled");
        Harness::clickButton(d, "btnOK");
        open = d->isVisible();
        Harness::clickButton(d, "btnCancel");
    });
    VbClearFaults(*m_store);
    QCOMPARE(result, 2);
    QVERIFY(open);
    QCOMPARE(m_platform->messages().size(), 1);
    QVERIFY2(m_platform->messages()[0].startsWith(QLatin1String("Could not set the 'RetentionDays' mail server property.")),
             qPrintable(m_platform->messages()[0]));
    QCOMPARE(m_store->number("DbLog", "Enabled"), std::optional<quint32>(1));
}

QTEST_MAIN(tst_DbLogConfigDlg)
#include "tst_dblogconfigdlg.moc"
