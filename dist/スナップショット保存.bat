@echo off
rem Saves what the overlay reads from the running game in a snapshot file
rem beside this one, shows what was read and where the file is, and waits for
rem a key. This file is UTF-8 without a byte-order mark: cmd reads each line
rem in the console's code page of that moment, so only ASCII comes before the
rem switch to UTF-8 (65001); the console's own code page is restored at the end.
setlocal
set "ORVASK_OLD_CP="
for /f "tokens=*" %%a in ('chcp') do for %%b in (%%a) do set "ORVASK_OLD_CP=%%~nb"
chcp 65001 >nul
cd /d "%~dp0"
echo ORVASK スナップショット保存
echo ゲームのメモリのうち、オーバーレイが読む部分を読み取って保存します。
echo.
set "ORVASK_FILE="
for /f "delims=" %%n in ('orvask-calc.exe snapshot-name') do set "ORVASK_FILE=%%n"
if not defined ORVASK_FILE (
  echo orvask-calc.exe を実行できませんでした。このファイルは orvask-calc.exe と同じフォルダーに置いてください。
  goto done
)
orvask-calc.exe decode --live --save "%ORVASK_FILE%" --japanese
set "ORVASK_RESULT=%errorlevel%"
echo.
if exist "%ORVASK_FILE%" (
  echo 読み取った内容を次のファイルに保存しました:
  echo   "%~dp0%ORVASK_FILE%"
  echo おかしいと思った数字 ^(どのユニットのどの表のどの数字か^) の説明と一緒に、このファイルを送ってください。
  echo ファイルに入っているのは、ゲームのメモリのうちオーバーレイが読む部分と、このプログラムの版と保存した時刻だけです。
) else (
  echo ファイルは保存していません。
  if "%ORVASK_RESULT%"=="3" echo ゲームが見つからないか、開けませんでした。ゲームを起動してウィンドウを表示したまま、もう一度実行してください。
)
:done
echo.
if defined ORVASK_OLD_CP chcp %ORVASK_OLD_CP% >nul
pause
