<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>目の出方を自由に決められる 1 個から 3 個のダイスを振ります。</source>
        <translation>Rolls one to three dice whose chances you set yourself.</translation>
    </message>
    <message>
        <source>この使い方を表示して終了します。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>すべてのウィンドウを N 倍の大きさで表示します（1 から 8、小数も可）。</source>
        <translation>Show every window N times as large (1 to 8, decimals such as 1.5 allowed).</translation>
    </message>
    <message>
        <source>--scale の値「%1」は使えません。1 から 8 までの数を指定してください（小数も可）。</source>
        <translation>&quot;%1&quot; is not a valid --scale value. Give a number from 1 to 8 (decimals such as 1.5 allowed).</translation>
    </message>
    <message>
        <source>%1: %2
%3
詳しくは「%1 --help」を実行してください。
</source>
        <translation>%1: %2
%3
Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>ウィンドウを開かずに N 回振り、結果を標準出力に書きます（1 から 10^12）。</source>
        <translation>Roll N times without a window and write the rolls to standard output (1 to 10^12).</translation>
    </message>
    <message>
        <source>乱数の種 S（0 から 2^64-1）。同じ S、同じ設定、同じ N なら、どのコンピューターでも同じ目が出ます。</source>
        <translation>Seed S for the draw (0 to 2^64-1). The same S, settings and N roll the same dice on every machine.</translation>
    </message>
    <message>
        <source>設定ファイル（.pmr）。ウィンドウは起動したあとに読み込み、--rolls はその設定で振ります。</source>
        <translation>A settings file (.pmr): the window loads it after start-up, --rolls rolls its dice.</translation>
    </message>
    <message>
        <source>--rolls はウィンドウを開かないので、--scale と一緒には使えません。</source>
        <translation>--rolls opens no window, so it cannot be used with --scale.</translation>
    </message>
    <message>
        <source>--rolls の値「%1」は使えません。1 から 1000000000000 までの整数を指定してください。</source>
        <translation>&quot;%1&quot; is not a valid --rolls value. Give a whole number from 1 to 1000000000000.</translation>
    </message>
    <message>
        <source>--seed の値「%1」は使えません。0 から 18446744073709551615 までの整数を指定してください。</source>
        <translation>&quot;%1&quot; is not a valid --seed value. Give a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>ウィンドウなしで振る例: vexel --rolls 1000 --seed 7 settings.pmr &gt; rolls.csv</source>
        <translation>Rolling without a window, for example: vexel --rolls 1000 --seed 7 settings.pmr &gt; rolls.csv</translation>
    </message>
    <message>
        <source>開くファイルは 1 個だけです（%1 個指定されました）。</source>
        <translation>Only one file can be opened (%1 were given).</translation>
    </message>
    <message>
        <source>summary と json の統計で比べる相手：standard（普通のダイス）か設定ファイル。既定はダイスの設定値です。</source>
        <translation>What the summary and json statistics compare the rolls with: standard (an ordinary die) or a settings file. By default, the dice&apos;s own weights.</translation>
    </message>
    <message>
        <source>--format の値「%1」は使えません。csv、summary か json を指定してください。</source>
        <translation>&quot;%1&quot; is not a valid --format value. Give csv, summary or json.</translation>
    </message>
    <message>
        <source>--against の値が空です。standard か設定ファイルを指定してください。</source>
        <translation>--against has no value. Give standard or a settings file.</translation>
    </message>
    <message>
        <source>ウィンドウを開かずに、FILE の設定（なければ標準の設定）でこれまでに保存された統計を標準出力に書きます。</source>
        <translation>Write the statistics kept so far for FILE&apos;s settings (or the standard settings) to standard output, without opening a window.</translation>
    </message>
    <message>
        <source>--statistics は --rolls、--seed、--scale と一緒には使えません。</source>
        <translation>--statistics cannot be used with --rolls, --seed or --scale.</translation>
    </message>
    <message>
        <source>--format は --rolls か --statistics と一緒にだけ使えます。</source>
        <translation>--format can only be used with --rolls or --statistics.</translation>
    </message>
    <message>
        <source>--against は --format summary か json の統計と一緒にだけ使えます。</source>
        <translation>--against can only be used with the statistics of --format summary or json.</translation>
    </message>
    <message>
        <source>出力形式：csv（--rolls では 1 回 1 行で既定、--statistics では統計ウィンドウの CSV と同じ）、summary（統計の表と判定。--statistics の既定）か json（スクリプト向けの統計）。</source>
        <translation>Output format: csv (with --rolls one line per roll, the default; with --statistics the statistics window&apos;s CSV), summary (the statistics tables and verdicts; the default of --statistics) or json (the statistics for scripts).</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>(*.pmr)</source>
        <translation>Vexel settings (*.pmr)</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>フォルダーです。ファイル名を指定してください。</source>
        <translation>This is a folder. Choose a file name.</translation>
    </message>
    <message>
        <source>アクセス許可がありません。</source>
        <translation>You do not have permission to access it.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ディスクの空き領域が足りません。</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます。</source>
        <translation>There are too many symbolic links in the path.</translation>
    </message>
    <message>
        <source>ファイルを開けません。</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>ファイルは書き込み禁止になっています。</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>%1書き込みが途中で失敗したため、ファイルの内容が不完全になっているおそれがあります。</source>
        <comment>%1: the cause, when one is known</comment>
        <translation>%1 Writing stopped partway, so the file may be incomplete.</translation>
    </message>
    <message>
        <source>共有フォルダーにある他のユーザーのリンクまたはファイルには保存できません。</source>
        <translation>Settings cannot be saved over another user&apos;s link or file in a shared folder.</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（数値は %1 個必要です）。</source>
        <translation>The file ends too early (it must contain %1 numbers).</translation>
    </message>
    <message>
        <source>%1 行目に数値でないものがあります。</source>
        <translation>Line %1 contains something that is not a number.</translation>
    </message>
    <message>
        <source>%1 行目の値が範囲外です。</source>
        <translation>Line %1 contains a value out of range.</translation>
    </message>
    <message>
        <source>原因が分かりません。</source>
        <translation>The cause is unknown.</translation>
    </message>
    <message>
        <source>%1

ファイル: %2
理由: %3</source>
        <translation>%1

File: %2
Reason: %3</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。</source>
        <translation>The settings file could not be loaded.</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>標準出力に書き込めませんでした: %1</source>
        <translation>Could not write to standard output: %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>VEXEL ヘルプ</source>
        <translation>Vexel Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>ヘルプの本文</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>&lt;h2&gt;ヘルプファイルがありません&lt;/h2&gt;&lt;p&gt;ヘルプファイル「%1」が見つからないか、読み込めません。&lt;/p&gt;&lt;p&gt;プログラムと同じフォルダーに %2 を置いてください。&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file “%1” was not found or cannot be read.&lt;/p&gt;&lt;p&gt;Put %2 in the same folder as the program.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeptStatistics</name>
    <message>
        <source>統計のファイルが壊れていたため、%1 として残しました。</source>
        <translation>The statistics file was damaged and was kept as %1.</translation>
    </message>
    <message>
        <source>統計のファイル %1 は新しいバージョンの Vexel で書かれているため、読めません。</source>
        <translation>The statistics file %1 was written by a newer version of Vexel and cannot be read.</translation>
    </message>
    <message>
        <source>統計のファイル %1 を読めません: %2</source>
        <translation>The statistics file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>ダイス%1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>設定</source>
        <comment>menu entry</comment>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>設定呼出</source>
        <comment>menu entry</comment>
        <translation>Load Settings…</translation>
    </message>
    <message>
        <source>設定保存</source>
        <comment>menu entry</comment>
        <translation>Save Settings…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <comment>menu</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <comment>menu entry</comment>
        <translation>Vexel Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Vexel</translation>
    </message>
    <message>
        <source>設定呼出</source>
        <comment>warning box title</comment>
        <translation>Load Settings</translation>
    </message>
    <message>
        <source>設定保存</source>
        <comment>warning box title</comment>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message>
        <source>統計</source>
        <comment>menu entry</comment>
        <translation>Statistics…</translation>
    </message>
    <message>
        <source>統計のファイルが壊れていたか、Vexel のものではなかったため、別の名前で残して、新しいファイルで始めました。

元のファイル：%1
残したファイル：%2</source>
        <translation>The statistics file was damaged or not Vexel&apos;s, so it was kept under another name and a new file was started.

File: %1
Kept as: %2</translation>
    </message>
    <message>
        <source>統計のファイルは新しいバージョンの Vexel で書かれているため、そのままにしています。今回振った分は保存されません。

ファイル：%1</source>
        <translation>The statistics file was written by a newer version of Vexel, so it is left as it is. The rolls of this run are not kept.

File: %1</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>RollProgress</name>
    <message>
        <source>%1 / %2 回（毎秒 %3 回、残り約 %4 秒）</source>
        <translation>%1 / %2 rolls (%3 a second, about %4 s left)</translation>
    </message>
</context>
<context>
    <name>RollSummary</name>
    <message>
        <source>固定回数の p 値（Holm 補正）：%1</source>
        <translation>Fixed-sample p (Holm-corrected): %1</translation>
    </message>
    <message>
        <source>振った回数：%1
</source>
        <translation>Rolls: %1
</translation>
    </message>
    <message>
        <source>比べる相手：%1
</source>
        <translation>Compared with: %1
</translation>
    </message>
    <message>
        <source>証拠は、表ごとの値を調べた表の数（%1）で割ったものです。</source>
        <translation>Each table&apos;s evidence is divided by the number of tables tested (%1).</translation>
    </message>
    <message>
        <source>固定回数の p 値は、振る回数を振る前に決めたこのような実行でだけ意味を持ちます。表ごとの検定を全部の表にわたって Holm 法で補正した値です（出る可能性のある目が 1 つだけの表は p = 1 のまま、補正に加えません）。</source>
        <translation>The fixed-sample p means something only in a run like this one, whose number of rolls was fixed before the first roll. It is each table&apos;s test corrected by Holm&apos;s method over all the tables (a table where only one row can come up takes no part).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>ダイスインターバル</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ダイスの数</source>
        <translation>Dice in use</translation>
    </message>
    <message>
        <source>標準の設定</source>
        <translation>Standard
settings</translation>
    </message>
    <message>
        <source>設定する</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>１個</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２個</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３個</source>
        <translation>3</translation>
    </message>
</context>
<context>
    <name>ShareChart</name>
    <message>
        <source>観測</source>
        <translation>Observed</translation>
    </message>
    <message>
        <source>比べる相手</source>
        <translation>Reference</translation>
    </message>
</context>
<context>
    <name>ShareSpeech</name>
    <message>
        <source>%1パーセント</source>
        <translation>%1 percent</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ダイス%1</source>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>履歴（新しい順）</source>
        <translation>History (newest first)</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>集計と履歴をリセット</source>
        <translation>Reset the counts and the history</translation>
    </message>
    <message>
        <source>CSV に書き出す…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>統計の書き出し</source>
        <translation>Export Statistics</translation>
    </message>
    <message>
        <source>ダイス%1の目：比べる確率と観測率</source>
        <translation>Die %1 digits: reference chance and observed share</translation>
    </message>
    <message>
        <source>ダイス%1の色：比べる確率と観測率</source>
        <translation>Die %1 colours: reference chance and observed share</translation>
    </message>
    <message>
        <source>行ごとに、比べる相手の確率（左の棒）と観測率（右の棒）を並べたグラフ。数値は表にあります。</source>
        <translation>For each row, the reference&apos;s chance (left bar) beside the observed share (right bar). The figures are in the table.</translation>
    </message>
    <message>
        <source>設定ファイル…</source>
        <translation>A settings file…</translation>
    </message>
    <message>
        <source>比べる相手(&amp;C)：</source>
        <translation>&amp;Compare with:</translation>
    </message>
    <message>
        <source>比べる相手</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>気づくまでの回数を計算しています…</source>
        <translation>Working out how many rolls it takes to notice…</translation>
    </message>
    <message>
        <source>集計した回数：%1</source>
        <translation>Rolls counted: %1</translation>
    </message>
    <message>
        <source>回目</source>
        <translation>Stop no.</translation>
    </message>
    <message>
        <source>CSV ファイルを書き出せませんでした。</source>
        <translation>The CSV file could not be written.</translation>
    </message>
    <message>
        <source>設定が変わったため、その設定の集計を表示しています。</source>
        <translation>The settings changed, so their own tally is shown.</translation>
    </message>
    <message>
        <source>集計した回数：%1（%2 から）</source>
        <translation>Rolls counted: %1 (since %2)</translation>
    </message>
    <message>
        <source>これより古い結果が %1 件あります（表示は新しい %2 件まで。CSV には全部書き出します）。</source>
        <translation>%1 older results are not shown (the newest %2 are; Export CSV writes them all).</translation>
    </message>
    <message>
        <source>統計のファイルに書き込めないため、今回振った分は保存されません。</source>
        <translation>The statistics file cannot be written, so the rolls of this run are not kept.</translation>
    </message>
    <message>
        <source>統計のファイルが新しいバージョンの Vexel のものなので、今回振った分は保存されません。</source>
        <translation>The statistics file is from a newer version of Vexel, so the rolls of this run are not kept.</translation>
    </message>
    <message>
        <source>この設定の集計 %1 回分と、止めた結果 %2 件を消します。</source>
        <translation>This drops these settings&apos; %1 rolls counted and %2 results stopped on.</translation>
    </message>
    <message>
        <source>消す</source>
        <translation>Drop</translation>
    </message>
</context>
<context>
    <name>StatisticsWords</name>
    <message>
        <source>ダイス%1の目</source>
        <translation>Die %1 digits</translation>
    </message>
    <message>
        <source>ダイス%1の色</source>
        <translation>Die %1 colours</translation>
    </message>
    <message>
        <source>目</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>観測数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>ダイスの設定値</source>
        <translation>the dice&apos;s own weights</translation>
    </message>
    <message>
        <source>普通のダイス</source>
        <translation>an ordinary die</translation>
    </message>
    <message>
        <source>「%1」のダイス</source>
        <translation>the dice of “%1”</translation>
    </message>
    <message>
        <source>ダイス%1の目</source>
        <comment>history column</comment>
        <translation>Die %1 digit</translation>
    </message>
    <message>
        <source>ダイス%1の色</source>
        <comment>history column</comment>
        <translation>Die %1 colour</translation>
    </message>
    <message>
        <source>設定値</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>確率</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>比べる確率</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>観測率</source>
        <translation>Observed</translation>
    </message>
    <message>
        <source>%1 ポイント</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>まだ振っていません。</source>
        <translation>No rolls yet.</translation>
    </message>
    <message>
        <source>出る可能性があるのは 1 つだけなので、調べることはありません。</source>
        <translation>Only one row can come up: nothing to test.</translation>
    </message>
    <message>
        <source>今のところ、%1とのはっきりした違いはありません。</source>
        <translation>No clear difference from %1 so far.</translation>
    </message>
    <message>
        <source>%1とは違う兆しがあります。</source>
        <translation>Some evidence of a difference from %1.</translation>
    </message>
    <message>
        <source>%1と合っていません。</source>
        <translation>Does not match %1.</translation>
    </message>
    <message>
        <source>%1では出ないはずの %2 が出ました。</source>
        <comment>%1: the reference, %2: digits or colours</comment>
        <translation>%2 came up, which is impossible for %1.</translation>
    </message>
    <message>
        <source>証拠 %1</source>
        <translation>evidence %1</translation>
    </message>
    <message>
        <source>証拠は、ダイスが比べる相手のとおりなら、何度見ても 20 以上になる確率が 5% 以下、100 以上になる確率が 1% 以下の値です（20 で「違う兆し」、100 で「合っていません」）。「はっきりした違いはありません」は、合っていることの証明ではありません。回数が少ないうちは、大きな違いも見えません。</source>
        <translation>Evidence: had the dice drawn as the reference does, the chance that it ever reaches 20 is at most 5 % and 100 at most 1 %, however often you look (20 is some evidence, 100 does not match). “No clear difference” does not prove that the dice match: with few rolls even a large difference stays hidden.</translation>
    </message>
    <message>
        <source>このダイスの確率は%1と同じなので、何回振っても見分けられません。</source>
        <translation>This die&apos;s chances are those of %1: no number of rolls tells them apart.</translation>
    </message>
    <message>
        <source>%1だと思っている人なら、およそ %2 回で気づきそうです（80% の場合は %3 回までに）。</source>
        <translation>Someone expecting %1 would likely notice after about %2 rolls (80 % of the time within %3).</translation>
    </message>
    <message>
        <source>%1だと思っている人なら、およそ %2 回で気づきそうです（ただし 5 回に 1 回は %3 回でも気づきません）。</source>
        <translation>Someone expecting %1 would likely notice after about %2 rolls (but one time in five not within %3).</translation>
    </message>
    <message>
        <source>%1だと思っている人は、%2 回振っても、たいてい気づきません。</source>
        <translation>Someone expecting %1 would likely not notice within %2 rolls.</translation>
    </message>
    <message>
        <source>%1これまで %2 回です。</source>
        <comment>%1: the sentence before, as it ends</comment>
        <translation>%1 Rolls so far: %2.</translation>
    </message>
    <message>
        <source>%1だと思っている人なら、たいてい最初の 1 回で気づきます。</source>
        <translation>Someone expecting %1 would most likely notice at the very first roll.</translation>
    </message>
</context>
<context>
    <name>VersionWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Vexel</translation>
    </message>
    <message>
        <source>Vexel のアイコン</source>
        <translation>Vexel icon</translation>
    </message>
    <message>
        <source>Vexel ver.%1.%2</source>
        <translation>Vexel version %1.%2</translation>
    </message>
    <message>
        <source>2000.4.2</source>
        <translation>2 April 2000</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the version window&apos;s button</comment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WeightRow</name>
    <message>
        <source>０１２３４５６７８９</source>
        <comment>the keys of faces 0 to 9, one character each</comment>
        <translation>0123456789</translation>
    </message>
    <message>
        <source>%1 微調整</source>
        <translation>%1, fine-tune</translation>
    </message>
    <message>
        <source>%1 設定値</source>
        <translation>%1, weight</translation>
    </message>
    <message>
        <source>%1 確率</source>
        <translation>%1, chance</translation>
    </message>
    <message>
        <source>ダイス%1の目 %2</source>
        <translation>Die %1, digit %2</translation>
    </message>
    <message>
        <source>ダイス%1の色 %2</source>
        <translation>Die %1, colour %2</translation>
    </message>
</context>
<context>
    <name>WeightTable</name>
    <message>
        <source>DICE%1(値)</source>
        <translation>Die %1 digits</translation>
    </message>
    <message>
        <source>DICE%1(背景色)</source>
        <translation>Die %1 colours</translation>
    </message>
    <message>
        <source>微調整</source>
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>設定値</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>確率</source>
        <translation>Chance</translation>
    </message>
</context>
<context>
    <name>color_names</name>
    <message>
        <source>標準色</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>赤紫</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>display_check</name>
    <message>
        <source>vexel: ディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。
デスクトップのセッションの中で起動してください。画面のない環境では、
仮想ディスプレイの上で起動できます: xvfb-run vexel
ウィンドウなしで振るだけなら、ディスプレイは要りません: vexel --rolls N
</source>
        <translation>vexel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it from a desktop session. Where there is no screen, it can run
on a virtual display: xvfb-run vexel
To roll without a window, no display is needed: vexel --rolls N
</translation>
    </message>
</context>
<context>
    <name>roll_result_text</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
</TS>
