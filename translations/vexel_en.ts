<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>目の出方を自由に決められる 1 個から 3 個のダイスを振ります。</source>
        <translation>Rolls one to three dice whose odds you set yourself.</translation>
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
        <translation>Show every window N times as large (1 to 8, fractions allowed).</translation>
    </message>
    <message>
        <source>--scale の値「%1」は使えません。1 から 8 までの数を指定してください（小数も可）。</source>
        <translation>&quot;%1&quot; is not a valid --scale value. Give a number from 1 to 8 (fractions allowed).</translation>
    </message>
    <message>
        <source>%1: %2
%3
詳しくは %1 --help を見てください。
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
        <source>乱数の種 S（0 から 2^64-1）。同じ S、同じ設定、同じ N なら、どのマシンでも同じ目が出ます。</source>
        <translation>Seed S for the draw (0 to 2^64-1). The same S, settings and N roll the same dice on every machine.</translation>
    </message>
    <message>
        <source>--rolls の出力形式: csv（1 回 1 行、既定）か summary（統計の表と判定）。</source>
        <translation>What --rolls writes: csv (a line per roll, the default) or summary (the statistics tables and verdicts).</translation>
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
        <source>--format は --rolls と一緒にだけ使えます。</source>
        <translation>--format can only be used with --rolls.</translation>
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
        <source>--format の値「%1」は使えません。csv か summary を指定してください。</source>
        <translation>&quot;%1&quot; is not a valid --format value. Give csv or summary.</translation>
    </message>
    <message>
        <source>ウィンドウなしで振る例: vexel --rolls 1000 --seed 7 settings.pmr &gt; rolls.csv</source>
        <translation>Rolling without a window, for example: vexel --rolls 1000 --seed 7 settings.pmr &gt; rolls.csv</translation>
    </message>
    <message>
        <source>開くファイルは 1 個だけです（%1 個指定されました）。</source>
        <translation>Only one file can be opened (%1 were given).</translation>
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
</context>
<context>
    <name>HeadlessRolls</name>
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
    <name>MainWindow</name>
    <message>
        <source>(*.pmr)</source>
        <translation>Vexel settings (*.pmr)</translation>
    </message>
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
        <source>設定ファイルを読み込めませんでした。</source>
        <translation>The settings file could not be loaded.</translation>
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
        <source>振った回数: %1
</source>
        <translation>Rolls: %1
</translation>
    </message>
    <message>
        <source>p 値は、表ごとの検定を全部の表にわたって Holm 法で補正した値です（目が 1 つしか出ない表は p = 1 のまま、補正に加えません）。
</source>
        <translation>p-values are Holm-corrected over the tables (a table with a single possible row keeps p = 1 and takes no part).
</translation>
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
        <translation>Defaults</translation>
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
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>出現</source>
        <translation>Observed</translation>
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
        <source>設定が変わったため、集計をやり直しました。</source>
        <translation>The settings changed, so counting started again.</translation>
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
        <source>ダイス%1の目: 設定比率と出現比率</source>
        <translation>Die %1 digits: set share against observed share</translation>
    </message>
    <message>
        <source>ダイス%1の色: 設定比率と出現比率</source>
        <translation>Die %1 colours: set share against observed share</translation>
    </message>
    <message>
        <source>行ごとに、設定の比率（左の棒）と出現の比率（右の棒）を並べたグラフ。数値は表にあります。</source>
        <translation>For each row, the set share (left bar) beside the observed share (right bar). The numbers are in the table.</translation>
    </message>
    <message>
        <source>集計した回数: %1</source>
        <translation>Rolls counted: %1</translation>
    </message>
    <message>
        <source>回</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>時刻</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>これより古い結果が %1 件あります（保存は新しい %2 件まで）。</source>
        <translation>%1 older results are not shown (the newest %2 are kept).</translation>
    </message>
    <message>
        <source>統計の書き出し</source>
        <translation>Export Statistics</translation>
    </message>
    <message>
        <source>統計を書き出せませんでした。</source>
        <translation>The statistics could not be exported.</translation>
    </message>
</context>
<context>
    <name>StatisticsWords</name>
    <message>
        <source>設定の重みと合っています。</source>
        <translation>Consistent with the weights.</translation>
    </message>
    <message>
        <source>境界線上です。</source>
        <translation>Borderline.</translation>
    </message>
    <message>
        <source>設定の重みと合いません。</source>
        <translation>Does not match the weights.</translation>
    </message>
    <message>
        <source>まだ回数が少なく、判断できません。</source>
        <translation>Too few draws to judge yet.</translation>
    </message>
    <message>
        <source>ありえない結果です: 重み 0 の %1 が出ました。</source>
        <translation>Impossible draw: %1 came up though its weight is 0.</translation>
    </message>
    <message>
        <source>ダイス%1の目</source>
        <translation>Die %1 digit</translation>
    </message>
    <message>
        <source>ダイス%1の色</source>
        <translation>Die %1 colour</translation>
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
        <source>重み</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>設定比率</source>
        <translation>Set share</translation>
    </message>
    <message>
        <source>出現数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>出現比率</source>
        <translation>Observed share</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Difference</translation>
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
</source>
        <translation>vexel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Run it from a desktop session. Where there is no screen, it can run
on a virtual display: xvfb-run vexel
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
