'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: { ...globals.node } },
    rules: {
      'no-unused-vars': ['error', { args: 'after-used', argsIgnorePattern: '^_' }],
      eqeqeq: ['error', 'smart'],
      'no-var': 'off',
    },
  },
  {
    // The page's scripts run in the browser, and under Node for the tests.
    files: ['build/page/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        module: 'readonly',
        require: 'readonly',
        Core: 'readonly',
        Icerik: 'readonly',
        Sablonlar: 'readonly',
      },
    },
    // Each module sees the others as parameters, used or not.
    rules: { 'no-unused-vars': ['error', { args: 'none' }], 'no-redeclare': ['error', { builtinGlobals: false }] },
  },
  {
    files: ['tests/e2e/**/*.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
